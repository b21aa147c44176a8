// The level's finish screen: counting coins and the word score, replays, the level chest kept until
// claimed, interstitials and the combo item.
#include <algorithm>

#include "FakeAdsService.h"
#include "PopupsWorld.h"
#include "devtools/DebugProperties.h"
#include "engine/ui/Slider.h"
#include "foundation/TutorialData.h"
#include "foundation/ui/ParticlesTarget.h"
#include "gameplay/popups/UIFinishScreen.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/popups/UIFinishScreenButtonsItem.h"
#include "gameplay/popups/UIFinishScreenComboWordItem.h"
#include "gameplay/screen/UIComboWordContainer.h"
#include "gameplay/popups/UIFinishScreenLevelsChestsItem.h"
#include "gameplay/popups/UIFinishScreenPrefab.h"
#include "meta/ChestController.h"
#include "meta/CognitionController.h"
#include "meta/LevelsChestsController.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "gameplay/popups/PendingChests.h"
#include "meta/UIChestOpenScreen.h"
#include "services/AdsManager.h"
#include "tests/meta/narratives/NarrativeTesting.h"

namespace Vantor::Words::PopupsTesting {
namespace {

// The sequence's moments after Show: content fades in from 2 s, the items start at 2.75 s.
constexpr double ItemsStart = UIFinishScreen::ContentDelay + UIFinishScreen::ContentFadeTime;

// Plays the finish screen after a level and checks its timed sequence from outside. Finish
// prepares wallet and word score, then shows the screen through its wrapper. The tests advance the
// world clock to known moments, read labels by node path and tap the next-level button. The items
// follow one another: the coin and word-score counting, then the chest step on a first completion,
// then the buttons. Times are therefore given relative to ItemsStart. The continuation passed to
// Show raises a counter, which reveals whether leaving the screen happened once, too early or
// twice.
class FinishScreenTest : public PopupsTest {
protected:
    FinishScreenTest() {
        // The counter is static and outlives the screen, so it is reset on both sides of a test. A
        // leftover value would shift which level end shows an advertisement.
        UIFinishScreen::ResetInterstitialCounter();
        GameplayPopupsPrefabs::BuildWrappers(canvas);
        // Right after the wrappers are built the current instance is the wrapper. It is kept so
        // that Finish can tell it from the screen that Show creates.
        wrapper = UIFinishScreen::Instance();
    }
    ~FinishScreenTest() override { UIFinishScreen::ResetInterstitialCounter(); }

    // A won level as the gameplay screen hands it over: its coins already booked.
    UIFinishScreen* Finish(const std::string& levelId, bool isComplete, int wordScore) {
        // With 100 coins beforehand, a completed level leaves 100 plus its gold in the wallet,
        // while a replay leaves exactly 100. The screen has to work back to the 100 it starts
        // counting from.
        level = OpenLevel(levelId);
        Wallet().SetCoinsCount(100 + (isComplete ? level->Gold : 0));
        // The score goes in as the pending count, not into the total; moving it over is the
        // screen's job.
        if (wordScore > 0) CognitionController::AddCurrentCount(wordScore);
        wrapper->Show(level, isComplete, [this] { ++continued; });
        UIFinishScreen* screen = UIFinishScreen::Instance();
        EXPECT_NE(screen, wrapper);
        return screen;
    }

    // An empty path gives the content root itself, whose CanvasGroup carries the fade. An unknown
    // path gives null.
    static engine::Transform* Node(UIFinishScreen* screen, const std::string& path) {
        return screen->GetTransform()->Find(path.empty() ? "Main/Content" : "Main/Content/" + path);
    }
    // Null means either that the node is missing or that it lacks the component; callers that use
    // the result directly rely on both being there.
    template <typename T>
    T* Find(UIFinishScreen* screen, const std::string& path) {
        engine::Transform* t = Node(screen, path);
        return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
    }
    // The placeholder turns a wrong path into a readable comparison failure instead of a crash.
    std::string Text(UIFinishScreen* screen, const std::string& path) {
        auto* text = Find<engine::Text>(screen, path);
        return text ? text->GetText() : "<missing>";
    }
    // Asks for visibility through all parents, not just the node's own flag. A missing node also
    // counts as inactive, so a negative check does not prove that the path exists.
    bool Active(UIFinishScreen* screen, const std::string& path) {
        engine::Transform* t = Node(screen, path);
        return t && t->GetGameObject()->ActiveInHierarchy();
    }
    // The service is given away, but its script and counters live in the fixture's state, so a
    // test can still read and answer them. Tests that skip this call run without the scripted
    // service.
    void ConnectAds() { AdsManager::SetService(std::make_unique<FakeAdsService>(ads)); }

    UIFinishScreen* wrapper = nullptr;
    LevelItemPtr level;
    int continued = 0;
    FakeAdsService::State ads;
};

}  // namespace

// Follows one screen along a single clock, so every Advance adds to the ones before it. The checks
// just after ItemsStart see the counting begin, those about 2 s in see the coins done, and those
// about 3.5 s in see the word score done.
TEST_F(FinishScreenTest, AFirstCompletionCountsTheCoinsCommitsTheWordScoreAndOnlyThenTakesTheTap) {
    const int totalBefore = CognitionController::Count();
    UIFinishScreen* screen = Finish("1_3", true, 7);
    engine::Button* next = screen->NextLevelButton();
    EXPECT_EQ(screen->ScreenState(), UI::EScreenState::OPEN);
    // The screen counts as open from the start, though its content is still transparent. The
    // button must therefore be held back separately.
    EXPECT_FALSE(next->Enabled());
    EXPECT_FLOAT_EQ(Find<engine::CanvasGroup>(screen, "")->Alpha(), 0.0f);
    EXPECT_EQ(Text(screen, "CoinsItem/Value"), "100");  // the balance before this level's coins
    EXPECT_EQ(Text(screen, "CognitionItem/Value"), std::to_string(totalBefore));

    world.Advance(ItemsStart + 0.05);
    // The word score is committed as its item starts.
    EXPECT_EQ(CognitionController::Count(), totalBefore + 7);
    EXPECT_EQ(CognitionController::CurrentCount(), 0);
    EXPECT_TRUE(Active(screen, "CompleteItem"));
    EXPECT_TRUE(Active(screen, "CoinsItem/AddValue"));
    EXPECT_EQ(Text(screen, "CoinsItem/AddValue/Panel/Value"), "+" + std::to_string(level->Gold));
    EXPECT_TRUE(Active(screen, "CognitionItem/CurrentSlot/Current"));
    EXPECT_EQ(Text(screen, "LevelsChestItem/Progress/Label"), "2/5");  // two levels before the chest of 1_5
    // The coming chest is pictured from its pool, whose rows have uids of their own.
    auto* chestPicture = Find<ChestController>(screen, "LevelsChestItem/Chest/ChestHolder/Chest");
    ASSERT_NE(chestPicture, nullptr);
    ASSERT_TRUE(chestPicture->Row());
    EXPECT_EQ(chestPicture->Row()->RewardId(), LevelsChestsController::GetRewardId(manager->GetLevelItem("1_5")));

    Tap(next);
    EXPECT_EQ(continued, 0);  // the button takes no tap before the buttons are in

    world.Advance(2.0);
    EXPECT_EQ(Text(screen, "CoinsItem/Value"), std::to_string(100 + level->Gold));
    EXPECT_FALSE(Active(screen, "CoinsItem/AddValue"));
    world.Advance(1.5);  // the word-score item ends at 3.5 s
    EXPECT_EQ(Text(screen, "CognitionItem/Value"), std::to_string(totalBefore + 7));
    EXPECT_FALSE(Active(screen, "CognitionItem/CurrentSlot/Current"));
    // The logged delay of 3 belongs to a level with a word score; it keeps the score panel up
    // longer than the coin counting.
    EXPECT_TRUE(world.HasLog("UIFinishScreenCognitionItem -> HideCurrentPanel -> delay = '3'"));
    world.Advance(UIFinishScreenLevelsChestsItem::StepTime + 0.05);
    EXPECT_EQ(Text(screen, "LevelsChestItem/Progress/Label"), "3/5");
    EXPECT_FALSE(next->Enabled());
    world.Advance(UIFinishScreenButtonsItem::Duration + 0.05);
    EXPECT_TRUE(next->Enabled());
    EXPECT_NE(UIChestOpenScreen::Instance()->ScreenState(), UI::EScreenState::OPEN);  // no chest before 1_5

    Tap(next);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(next->Enabled());
    EXPECT_FALSE(screen->HasPendingContinue());
    // Enabling the button by hand shows that the second tap does nothing because the continuation
    // is used up, not merely because the button is disabled.
    next->SetEnabled(true);
    Tap(next);  // nothing is pending any more
    EXPECT_EQ(continued, 1);
}

TEST_F(FinishScreenTest, TheLevelsWordScoreFliesIntoTheTotalAsSparkCopiesWithoutAnError) {
    UIFinishScreen* screen = Finish("1_3", true, 7);
    engine::Transform* host = Node(screen, "CognitionItem/FlyingParticles");
    ASSERT_NE(host, nullptr);
    // Copies of the spark template fly while the word-score item runs.
    int mostInFlight = 0;
    // Steps frame by frame, because sparks live only for part of the sequence and a single long
    // Advance could jump over them. The loop covers 2.75 + 3.5 = 6.25 s, up to the end of the
    // word-score item.
    for (double t = 0; t < ItemsStart + 3.5; t += world.FrameTime()) {
        world.Step();
        int inFlight = 0;
        // Inactive children are left out, so only sparks that are switched on count as flying.
        for (engine::Transform* child : host->Children())
            if (child->GetGameObject()->ActiveSelf() && child->GetGameObject()->GetComponent<UI::ParticlesTarget>()) ++inFlight;
        // The peak is kept because the number in flight at the end says nothing about what
        // happened on the way.
        mostInFlight = std::max(mostInFlight, inFlight);
    }
    EXPECT_GT(mostInFlight, 0);
    EXPECT_EQ(world.CountLogs(engine::LogType::Error), 0);
    EXPECT_FALSE(world.HasLog("has no builder"));
}

TEST_F(FinishScreenTest, WithoutWordScoreOrOnAReplayTheItemsPassOnWithoutCounting) {
    struct Case {
        bool isComplete;
        int wordScore;
        double buttonsAt;  // after the items start
    } cases[] = {
        {true, 0, 2.0 + 0.5 + 0.5},  // word score ends at 2 s, then the chest step and the buttons
        {false, 0, 2.0 + 0.5},       // a replay has no chest step
    };
    // Both cases share one fixture, so the total is read again on each pass, while Finish resets
    // the wallet.
    for (const Case& c : cases) {
        const int totalBefore = CognitionController::Count();
        UIFinishScreen* screen = Finish("1_3", c.isComplete, c.wordScore);
        // Both cases start from 100 for different reasons: the completed level has its gold taken
        // off the balance again, the replay had none added.
        EXPECT_EQ(Text(screen, "CoinsItem/Value"), "100");
        EXPECT_EQ(Active(screen, "LevelsChestItem"), c.isComplete);
        auto* fill = Find<engine::Image>(screen, "CognitionItem/Progress/Fill");
        const float start = fill->FillAmount();
        // Stops 0.05 s short of the one-second wait, the last moment at which the fill must still
        // be unchanged.
        world.Advance(ItemsStart + 0.95);
        EXPECT_FLOAT_EQ(fill->FillAmount(), start);                     // the fill waits a second
        EXPECT_EQ(Active(screen, "CoinsItem/AddValue"), c.isComplete);  // a replay counts no coins in
        EXPECT_FALSE(Active(screen, "CognitionItem/CurrentSlot/Current"));
        world.Advance(1.1);
        EXPECT_GT(fill->FillAmount(), start);
        EXPECT_EQ(CognitionController::Count(), totalBefore);
        // 0.95 + 1.1 = 2.05 s have passed since the items started, so that is subtracted and a
        // margin of 0.05 s added. The completed level waits 3.0 - 2.05 + 0.05 = 1.0 s, the replay
        // 0.5 s.
        world.Advance(c.buttonsAt - 2.05 + 0.05);
        EXPECT_TRUE(screen->NextLevelButton()->Enabled()) << c.isComplete;
        Tap(screen->NextLevelButton());
        // Closes the screen at once so that the next case opens a fresh one.
        screen->Hide(false, true);
    }
    // One continuation for each case.
    EXPECT_EQ(continued, 2);
}

TEST_F(FinishScreenTest, AChestLevelShowsItsProgressAndOpensTheChestBeforeTheButtons) {
    // Level 10's previous chest is level 5, five steps back.
    UIFinishScreen* screen = Finish("1_10", true, 0);
    EXPECT_EQ(Text(screen, "LevelsChestItem/Progress/Label"), "5/6");
    // Without a word score the counting ends 2 s after the items start, and the chest step follows
    // it directly.
    world.Advance(ItemsStart + 2.0 + UIFinishScreenLevelsChestsItem::StepTime + 0.05);
    EXPECT_EQ(Text(screen, "LevelsChestItem/Progress/Label"), "6/6");
    EXPECT_FLOAT_EQ(Find<engine::Slider>(screen, "LevelsChestItem/Progress")->Value(), 1.0f);
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    ASSERT_NE(chest, nullptr);
    world.Advance(0.5);
    EXPECT_EQ(chest->ScreenState(), UI::EScreenState::OPEN);
    // Far longer than the buttons need to appear, so they can only be missing because the sequence
    // is held by the open chest.
    world.Advance(3);
    EXPECT_FALSE(screen->NextLevelButton()->Enabled());  // waits for the chest popup

    // Closing the chest popup is what lets the sequence go on to the buttons.
    chest->Hide(false, true);
    world.Advance(UIFinishScreenButtonsItem::Duration + 0.05);
    EXPECT_TRUE(screen->NextLevelButton()->Enabled());
}

TEST_F(FinishScreenTest, ALevelChestStaysDueUntilItsClaimAndComesBackAfterARestart) {
    Finish("1_10", true, 0);
    // The margin of 0.6 s leaves time for the chest popup to open after the step, so that its row
    // can be read.
    world.Advance(ItemsStart + 2.0 + UIFinishScreenLevelsChestsItem::StepTime + 0.6);
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    ASSERT_TRUE(chest && chest->Row());
    const std::string shown = chest->Row()->UID();
    // The chest is on record as soon as it is shown. The entry keeps the drawn row's uid next to
    // the level and reward id, because the reward id alone names a pool and could lead to a
    // different row after a restart.
    const auto due = PendingChests::LevelChests();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].level, "1_10");
    EXPECT_EQ(due[0].rewardId, level->RewardId);
    EXPECT_EQ(due[0].rewardUid, shown);

    // Killed before the claim: the next start offers the same chest, once.
    engine::PlayerPrefs::ReplaceAll(world.Prefs().Committed());
    // Removes the screen that still holds the chest, so what appears next must come from the saved
    // record. The old pointer must not be used until it is fetched again.
    engine::Object::DestroyImmediate(chest->GetGameObject());
    PendingChests::OfferPending();
    PendingChests::OfferPending();
    chest = UIChestOpenScreen::Instance();
    ASSERT_TRUE(chest && chest->Row());
    EXPECT_EQ(chest->Row()->UID(), shown);
    EXPECT_EQ(chest->Reason(), ERewardsReason::GAME_LEVELS_CHESTS);
    // The second offer must not line up the same chest again behind the first.
    EXPECT_EQ(chest->WaitingCount(), 0u);

    // The balance is read after the preferences were replaced, so the difference contains the
    // claim alone.
    const int coins = Wallet().CoinsCount();
    for (int i = 0; i < 300 && !chest->_claimButton->Interactable(); ++i) world.Step();
    world.Tap(chest->_claimButton->GetGameObject());
    int granted = 0;
    // Summed right after the tap, while the popup still holds its row; some seconds later Row() is
    // empty.
    for (const auto& item : chest->Row()->RewardItems)
        if (item.EntityType() == EInventoryItem::COINS) granted += item.EntityCount();
    EXPECT_EQ(Wallet().CoinsCount() - coins, granted);
    EXPECT_TRUE(PendingChests::LevelChests().empty());
    EXPECT_FALSE(world.Prefs().Committed().count("en_levels_chests_current_id")) << "forgotten in the saved data";
    world.Advance(3);
    PendingChests::OfferPending();
    world.Step(2);
    EXPECT_FALSE(UIChestOpenScreen::Instance()->Row());
}

TEST_F(FinishScreenTest, TheNextLevelTapWaitsForTheInterstitialAndASecondTapGoesOnAtOnce) {
    ConnectAds();
    TutorialData::FinishTutorialStep(ETutorialStep::First_AdsInter);  // no announcing story
    // The lowest possible threshold makes 1_3 eligible, so the tap does lead to an advertisement.
    SetRemote(RemoteConfigs::ERemoteConfigKey::ads_interstitial_min_level, "1_1");
    UIFinishScreen* screen = Finish("1_3", false, 0);
    world.Advance(ItemsStart + 3.0);
    ASSERT_TRUE(screen->NextLevelButton()->Enabled());

    Tap(screen->NextLevelButton());
    EXPECT_EQ(ads.interstitials, 1);
    // The continuation is held back while the advertisement is unanswered.
    EXPECT_EQ(continued, 0);
    Tap(screen->NextLevelButton());  // while the advertisement is up
    // A player who taps again is not kept waiting. The continuation runs now and is used up, so
    // the answer that follows finds nothing left to call.
    EXPECT_EQ(continued, 1);
    ads.Answer(EAdsShownResult::Shown);  // its late answer does nothing more
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(world.HasLog("FinishGameUI -> OnNextLevelClick -> OnShowAds"));
}

TEST_F(FinishScreenTest, InterstitialsComeOnTheFirstEligibleLevelEndAndThenEveryNth) {
    ConnectAds();
    TutorialData::FinishTutorialStep(ETutorialStep::First_AdsInter);  // no announcing story
    SetRemote(RemoteConfigs::ERemoteConfigKey::ads_interstitial_distance_levels, "3");
    SetRemote(RemoteConfigs::ERemoteConfigKey::ads_interstitial_min_level, "1_4");
    const LevelItemPtr early = OpenLevel("1_2");
    const LevelItemPtr late = OpenLevel("1_6");
    std::vector<bool> shown;
    // Plays one level end and records whether it showed an advertisement. The count is compared
    // before and after, because the service only ever adds to it.
    auto levelEnd = [&](const LevelItemPtr& at) {
        const int before = ads.interstitials;
        int calls = 0;
        UIFinishScreen::ShowAdsAfterLevelIfNeeded(at, [&] { ++calls; });
        const bool showed = ads.interstitials > before;
        // An advertisement left unanswered would keep the continuation waiting, and the check for
        // exactly one call would fail. A failed showing must let the player go on just as a
        // successful one does.
        if (showed) ads.Answer(EAdsShownResult::Failed);  // any result goes on
        EXPECT_EQ(calls, 1);
        shown.push_back(showed);
    };
    levelEnd(early);
    // An ineligible level end leaves the counter unset at -1, so the first eligible one shows an
    // advertisement straight away.
    EXPECT_EQ(UIFinishScreen::IgnoreInterCountLevels(), -1);
    // With a distance of 3, seven eligible ends show on the first, fourth and seventh.
    for (int i = 0; i < 7; ++i) levelEnd(late);
    levelEnd(early);  // an ineligible end does not move a set counter
    levelEnd(late);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false, true, false, false, true, false, false}));

    // The developer switch makes the early levels eligible; no ads for a no-ads player.
    DebugProperties::IgnoreMinLevelForInterstitial.SetValue(true);
    levelEnd(early);
    levelEnd(early);
    DebugProperties::IgnoreMinLevelForInterstitial.SetValue(false);
    // Since the last advertisement only the late end and the first of these two early ones have
    // counted, so the second is the third and shows. Had the earlier ineligible end counted too,
    // the first would have shown instead.
    EXPECT_TRUE(shown[shown.size() - 1]);
    Wallet().SetBoughtNoAds(true);
    // Four ends are more than one full distance of 3, so an advertisement would be due among them
    // if the purchase were ignored.
    for (int i = 0; i < 4; ++i) levelEnd(late);
    EXPECT_EQ(std::count(shown.end() - 4, shown.end(), true), 0);
}

TEST_F(FinishScreenTest, TheFirstInterstitialCanBeAnnouncedByItsNarrativeOnce) {
    ConnectAds();
    SetRemote(RemoteConfigs::ERemoteConfigKey::ads_interstitial_first_narrative, "true");
    SetRemote(RemoteConfigs::ERemoteConfigKey::ads_interstitial_min_level, "1_1");
    EXPECT_FALSE(TutorialData::IsDoneTutorialStep(ETutorialStep::First_AdsInter));
    const LevelItemPtr at = OpenLevel("1_6");
    int calls = 0;
    UIFinishScreen::ShowAdsAfterLevelIfNeeded(at, [&] { ++calls; });
    // The step is marked done when the announcement starts, before the player has read it, which
    // keeps it from being announced a second time.
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::First_AdsInter));
    EXPECT_GT(Vantor::Testing::FinishNarratives(world), 0);  // the player reads the announcement
    // Answer reports a failure when nothing is pending, so it is called only if an advertisement
    // is up. The count below then gives the clearer message.
    if (!ads.pending.empty()) ads.Answer(EAdsShownResult::Shown);
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace Vantor::Words::PopupsTesting

namespace Vantor::Words::PopupsTesting {

TEST_F(FinishScreenTest, TheComboItemNamesTheStreakWithOneAsTheLeast) {
    UIFinishScreen* screen = Finish("1_3", true, 0);
    // The combo item needs a letters controller in the world to take the streak from, and the
    // finish screen does not bring one.
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<SelectorLettersController>();
    auto* combo = Find<UIFinishScreenComboWordItem>(screen, "ComboWordItem");
    ASSERT_NE(combo, nullptr);
    // Pairs of the streak that is set and the streak that is named: 0 is raised to 1, the others
    // pass through unchanged.
    for (const auto& [streak, shown] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {4, 4}}) {
        hub->SetStreakWords(streak);
        // Calling the item directly refreshes its title for each streak without replaying the
        // whole screen sequence.
        combo->SetItem(level, true, nullptr);
        EXPECT_EQ(Text(screen, "ComboWordItem/Title"), UIComboWordContainer::GetText(shown)) << streak;
    }
}

}  // namespace Vantor::Words::PopupsTesting
