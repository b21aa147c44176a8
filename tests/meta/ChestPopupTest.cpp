// The chest popup: the claim and its callbacks, advertisement doubling, closing without a claim,
// and chests that wait for the open one.
#include <gtest/gtest.h>
#include "engine/ui/Button.h"
#include <algorithm>

#include <functional>

#include "MetaWorld.h"
#include "engine/ui/Text.h"
#include "foundation/GameRecorders.h"
#include "engine/ui/Canvas.h"
#include "meta/UIChestOpenScreen.h"
#include "meta/UIChestOpenScreenPrefab.h"
#include "puzzle/InventoryController.h"
#include "services/ScriptedAdsService.h"

using namespace Vantor;
using Words::EInventoryItem;
using Testing::MetaWorld;

namespace {

// Each call makes a new row. Its 50 coins and one LETTER_NEXT are the base of the sums below:
// "+50" and "+1" when claimed once, "+100" and "+2" when doubled.
RewardModelPtr Row() {
    return std::make_shared<RewardModel>("u", "chest", EChestStyle::GOLD,
                                         std::vector<RewardItem>{{EInventoryItem::COINS, 50}, {EInventoryItem::LETTER_NEXT, 1}});
}

int Count(EInventoryItem item) { return Words::InventoryController::Instance()->GetCount(item); }

class ChestPopupTest : public ::testing::Test {
protected:
    void SetUp() override { popup = UIChestOpenScreen::Instance(); }

    // Steps frames until the condition holds; the seconds it took, or -1.
    double StepUntil(const std::function<bool()>& condition, double maxSeconds = 10) {
        // Tests the condition before stepping, so the result is the time since this call and 0 if
        // it already held.
        for (double t = 0; t <= maxSeconds; t += 1.0 / 60) {
            if (condition()) return t;
            world.Step();
        }
        return -1;
    }
    bool LinesShown() const { return popup->_rewardsPanel->ActiveSelf(); }
    // Both parts are needed: the button appears some time after the reward lines, and after a tap
    // it is no longer interactable.
    bool ClaimReady() const { return popup->_claimButton->Interactable() && popup->_claimButtonRect->GetGameObject()->ActiveSelf(); }
    // A hidden line answers "hidden" whatever text it still holds, so a leftover amount can't pass
    // for a shown one. An item with no line at all throws from at().
    std::string Line(EInventoryItem item) const {
        const auto& line = popup->_rewardItems.at(item);
        return line->GetGameObject()->ActiveSelf() ? line->_valueText->GetText() : "hidden";
    }
    // Opens a chest and returns once its reward lines are up, so later waits are measured from
    // that moment. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Open(bool canDouble, ERewardsReason reason = ERewardsReason::GAME_LEVELS_CHESTS) {
        popup->Show(Row(), canDouble, reason, true, false);
        // The callbacks are set after Show because they attach to the chest asked for last. The
        // coins are read inside the callback to prove that the grant comes before it.
        popup->OnChestOpen([this] { coinsAtOpen = MetaWorld::Coins(); ++opened; });
        popup->OnOpenFinish([this] { ++finished; });
        ASSERT_GE(StepUntil([this] { return LinesShown(); }), 0);
    }

    MetaWorld world;
    UIChestOpenScreen* popup = nullptr;
    int opened = 0;
    int finished = 0;
    // -1 tells a callback that never ran from one that saw an empty wallet.
    int coinsAtOpen = -1;
};

}  // namespace

TEST_F(ChestPopupTest, ClaimGrantsTheRowThenRunsTheCallbacksAndCloses) {
    ASSERT_TRUE(popup);
    // The recorder is fetched before the popup opens, so that Popup_Enable is among the actions it
    // counts.
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    Open(true);  // no advertising service: no doubling offer
    EXPECT_EQ(Line(EInventoryItem::COINS), "+50");
    EXPECT_EQ(Line(EInventoryItem::LETTER_NEXT), "+1");
    EXPECT_EQ(Line(EInventoryItem::WORD_SELECT), "hidden");
    EXPECT_FALSE(popup->_x2ButtonRect->GetGameObject()->ActiveSelf());
    const double ready = StepUntil([this] { return ClaimReady(); });
    // Without a doubling offer the claim follows the reward lines after half a second.
    EXPECT_NEAR(ready, 0.5, 0.05);

    world.Tap(popup->_claimButton->GetGameObject());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(coinsAtOpen, 50);  // the callback sees the coins in the wallet
    EXPECT_EQ(Count(EInventoryItem::LETTER_NEXT), 1);
    EXPECT_FALSE(popup->_claimButton->Interactable());
    // The claim turned itself off on the first tap. If it took a second one, the wallet would hold
    // 100.
    world.Tap(popup->_claimButton->GetGameObject());  // a second tap grants nothing
    EXPECT_EQ(MetaWorld::Coins(), 50);

    EXPECT_GE(StepUntil([this] { return finished == 1; }), 0);
    EXPECT_GE(StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; }), 0);
    EXPECT_EQ(actions.Count(EGameAction::Popup_Enable), 1);
    EXPECT_EQ(actions.Count(EGameAction::Popup_Disable), 1);
    // The closed popup lets go of its row and callback, so the next chest can't inherit them.
    EXPECT_FALSE(popup->Row());
    EXPECT_FALSE(popup->onChestOpen);
}

TEST_F(ChestPopupTest, AWatchedAdvertisementDoublesEveryItem) {
    // The service has to be in place before the popup opens; with none, the first test gets no
    // doubling button.
    auto& ads = Testing::ScriptedAdsService::Install();
    Open(true);
    ASSERT_TRUE(popup->_x2ButtonRect->GetGameObject()->ActiveSelf());
    // With an offer on screen the claim is held back for 2.5 s instead of 0.5 s.
    EXPECT_NEAR(StepUntil([this] { return ClaimReady(); }), 2.5, 0.05);

    // Holds the answer back until Release, which opens a gap to look at the popup while the
    // advertisement runs.
    ads.holdResult = true;
    world.Tap(popup->_x2Button->GetGameObject());
    EXPECT_EQ(ads.shown, (std::vector<EAdsPlacement>{EAdsPlacement::Rewarded_Chest_Double}));
    EXPECT_FALSE(popup->_claimButton->Interactable());  // inert while the advertisement runs
    ads.Release();
    EXPECT_TRUE(popup->_claimButton->Interactable());
    EXPECT_EQ(popup->RewardFactor(), 2);
    // The factor is 2 at once, but the lines are given a second to reach the new amounts.
    world.Advance(1.1);
    EXPECT_EQ(Line(EInventoryItem::COINS), "+100");
    EXPECT_EQ(Line(EInventoryItem::LETTER_NEXT), "+2");
    world.Tap(popup->_claimButton->GetGameObject());
    // The claim pays what the lines show: 50 * 2 coins, and 1 * 2 LETTER_NEXT below.
    EXPECT_EQ(MetaWorld::Coins(), 100);
    EXPECT_EQ(Count(EInventoryItem::LETTER_NEXT), 2);
}

TEST_F(ChestPopupTest, OnlyAShownAdvertisementDoubles) {
    for (EAdsShownResult result : {EAdsShownResult::Skipped, EAdsShownResult::Failed}) {
        auto& ads = Testing::ScriptedAdsService::Install();
        ads.result = result;
        // The wallet keeps the coins of the previous pass, so the grant is checked as a
        // difference: the second pass goes from 50 to 100.
        const int coins = MetaWorld::Coins();
        Open(true);
        StepUntil([this] { return ClaimReady(); });
        world.Tap(popup->_x2Button->GetGameObject());
        EXPECT_EQ(popup->RewardFactor(), 1);
        EXPECT_TRUE(popup->_claimButton->Interactable());
        world.Advance(1.1);
        EXPECT_EQ(Line(EInventoryItem::COINS), "+50");
        world.Tap(popup->_claimButton->GetGameObject());
        EXPECT_EQ(MetaWorld::Coins() - coins, 50) << ToString(result);
        // The popup must be closed before the next pass, or the next chest would wait behind this
        // one.
        StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; });
    }
}

TEST_F(ChestPopupTest, AReadyAdvertisementIsOfferedOnlyWhenDoublingIsAllowed) {
    Testing::ScriptedAdsService::Install();
    // An advertisement is ready, yet the caller does not allow doubling, so the claim also keeps
    // its short delay.
    Open(false);
    EXPECT_FALSE(popup->_x2ButtonRect->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(StepUntil([this] { return ClaimReady(); }), 0.5, 0.05);
}

TEST_F(ChestPopupTest, ClosingBeforeTheClaimGrantsNothing) {
    Open(false);
    StepUntil([this] { return ClaimReady(); });
    // The claim is ready but not tapped. Closing must then grant nothing and run neither callback.
    popup->OnCloseClick();
    EXPECT_GE(StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; }), 0);
    EXPECT_EQ(MetaWorld::Coins(), 0);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(finished, 0);
}

TEST_F(ChestPopupTest, ThePlayerLeavesTheChestOnlyThroughTheClaim) {
    // What a chest holds is paid and spent only at its claim, so the window offers no way out that
    // would leave the chest untaken: its only buttons are the claim and the doubling.
    Open(true);
    std::vector<std::string> buttons;
    // `true` includes inactive objects, so a hidden button would be listed as well.
    for (engine::Button* button : popup->GetGameObject()->GetComponentsInChildren<engine::Button>(true))
        buttons.push_back(button->GetGameObject()->Name());
    // Sorted because the order of the buttons in the hierarchy is of no interest here.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"ClaimButton", "X2Button"}));
}

TEST_F(ChestPopupTest, AnItemListedTwiceShowsItsWholeAmount) {
    popup->Show(std::make_shared<RewardModel>("u", "c", EChestStyle::NONE,
                                              std::vector<RewardItem>{{EInventoryItem::COINS, 20}, {EInventoryItem::COINS, 30}}),
                false, ERewardsReason::GAME_EXTRA_WORDS, true, false);
    ASSERT_GE(StepUntil([this] { return LinesShown(); }), 0);
    // 20 + 30 on a single line; showing only the last entry would give "+30".
    EXPECT_EQ(Line(EInventoryItem::COINS), "+50");
    EXPECT_EQ(Line(EInventoryItem::LETTER_NEXT), "hidden");
}

TEST_F(ChestPopupTest, ReasonNoneShowsTheChestAndGrantsNothing) {
    // Reason NONE is for showing a chest without paying it: the callbacks still run, but the
    // wallet and the inventory stay as they were.
    Open(false, ERewardsReason::NONE);
    StepUntil([this] { return ClaimReady(); });
    world.Tap(popup->_claimButton->GetGameObject());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(MetaWorld::Coins(), 0);
    EXPECT_EQ(Count(EInventoryItem::LETTER_NEXT), 0);
    EXPECT_GE(StepUntil([this] { return finished == 1; }), 0);
}

TEST_F(ChestPopupTest, AChestAskedForWhileOneIsOpenWaitsAndOpensWithItsOwnRowReasonAndCallbacks) {
    Open(false);  // 50 coins and a LETTER_NEXT, as a level chest
    const auto second = std::make_shared<RewardModel>(
        "second", "other", EChestStyle::NONE, std::vector<RewardItem>{{EInventoryItem::WORD_SELECT, 2}});
    int secondOpened = 0, secondHidden = 0;
    // A chest is open, so this one is queued. The callbacks set next belong to the queued chest
    // and must not replace those of the open one.
    popup->Show(second, false, ERewardsReason::NONE, true, false);
    popup->OnChestOpen([&secondOpened] { ++secondOpened; });
    popup->OnHide([&secondHidden] { ++secondHidden; });
    EXPECT_EQ(popup->WaitingCount(), 1u);
    EXPECT_EQ(popup->Row()->UID(), "u") << "the open chest keeps its row";
    EXPECT_EQ(popup->Reason(), ERewardsReason::GAME_LEVELS_CHESTS);

    StepUntil([this] { return ClaimReady(); });
    world.Tap(popup->_claimButton->GetGameObject());
    EXPECT_EQ(MetaWorld::Coins(), 50);
    EXPECT_EQ(Count(EInventoryItem::LETTER_NEXT), 1);
    EXPECT_EQ(opened, 1);
    // The first claim must leave the callback of the waiting chest alone.
    EXPECT_EQ(secondOpened, 0);

    // Once the first one has gone, the second opens: shown, not granted (reason NONE).
    ASSERT_GE(StepUntil([this] { return popup->Row() && popup->Row()->UID() == "second" && LinesShown(); }), 0);
    // The first chest reports its end before the second one is up.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(popup->Reason(), ERewardsReason::NONE);
    EXPECT_EQ(Line(EInventoryItem::WORD_SELECT), "+2");
    // The coins line of the first chest must not stay visible under the second.
    EXPECT_EQ(Line(EInventoryItem::COINS), "hidden");
    StepUntil([this] { return ClaimReady(); });
    world.Tap(popup->_claimButton->GetGameObject());
    EXPECT_EQ(secondOpened, 1);
    // The callback of the first chest is not run again by the second claim.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Count(EInventoryItem::WORD_SELECT), 0);
    EXPECT_GE(StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; }), 0);
    // OnHide is checked a little after the CLOSE state, with two frames for it to arrive.
    world.Step(2);
    EXPECT_EQ(secondHidden, 1);
    EXPECT_EQ(popup->WaitingCount(), 0u);
    EXPECT_FALSE(popup->Row());
}

TEST_F(ChestPopupTest, ALateAdvertisementAnswerNeverDoublesTheNextChest) {
    // The service answers "skipped" at once and, later, "shown" for the same showing.
    struct AnswersTwice : Testing::ScriptedAdsService {
        ShownCallback late;
        void ShowRewarded(EAdsPlacement placement, ShownCallback callback) override {
            shown.push_back(placement);
            // Keeps the callback so that the test can answer the same showing a second time.
            late = callback;
            callback(EAdsShownResult::Skipped);
        }
    };
    auto service = std::make_unique<AnswersTwice>();
    // The reference is taken before the pointer is moved. The move hands over ownership, not the
    // object, so `ads` stays valid while the manager holds the service.
    AnswersTwice& ads = *service;
    AdsManager::SetService(std::move(service));

    Open(true);
    // Queued behind the first chest with doubling allowed, so a stray "shown" would have something
    // to double. Its different reason tells the two chests apart.
    popup->Show(Row(), true, ERewardsReason::GAME_EXTRA_WORDS, true, false);
    StepUntil([this] { return ClaimReady(); });
    world.Tap(popup->_x2Button->GetGameObject());
    EXPECT_EQ(popup->RewardFactor(), 1);
    world.Tap(popup->_claimButton->GetGameObject());
    EXPECT_EQ(MetaWorld::Coins(), 50);
    ASSERT_GE(StepUntil([this] { return popup->Reason() == ERewardsReason::GAME_EXTRA_WORDS && LinesShown(); }), 0);

    ASSERT_TRUE(ads.late);
    // The answer belongs to the first chest, which is already paid and gone. The chest now open
    // must ignore it.
    ads.late(EAdsShownResult::Shown);
    EXPECT_EQ(popup->RewardFactor(), 1);
    StepUntil([this] { return ClaimReady(); });
    world.Tap(popup->_claimButton->GetGameObject());
    // 50 from each chest; a doubled second one would make 150.
    EXPECT_EQ(MetaWorld::Coins(), 100) << "the second chest is granted once, not doubled";
}

TEST(ChestPopupPlaceholderTest, APlaceholderLoadsTheRealPopupOnItsFirstShow) {
    MetaWorld world;
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* wrapper = UIChestOpenScreenPrefab::BuildWrapper(canvas->GetTransform());
    UIChestOpenScreen* placeholder = UIChestOpenScreen::Instance();
    // Before the first Show, the instance is the placeholder itself.
    ASSERT_EQ(placeholder, wrapper->GetComponent<UIChestOpenScreen>());
    placeholder->Show(Row(), false, ERewardsReason::GAME_EXTRA_WORDS, true, false);
    // Show swaps the instance, so a pointer taken earlier still leads to the placeholder. Fetch it
    // again after the first Show.
    UIChestOpenScreen* real = UIChestOpenScreen::Instance();
    ASSERT_NE(real, placeholder);
    EXPECT_FALSE(real->IsResourcesWrapper());
    // The arguments given to the placeholder reach the real popup.
    EXPECT_EQ(real->Reason(), ERewardsReason::GAME_EXTRA_WORDS);
    EXPECT_EQ(real->GetTransform()->Parent(), wrapper->GetTransform());
}
