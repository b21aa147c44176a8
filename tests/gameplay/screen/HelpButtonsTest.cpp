// The hint and help buttons: states and panels by count, price, coins and lock, spending owned
// items first, letter select, shuffle, rewarded videos and wiggles.
#include "ScreenWorld.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "foundation/GameEventsManager.h"
#include "foundation/TutorialData.h"
#include "foundation/ui/UIMessageMiniScreen.h"
#include "foundation/ui/UIMessageMiniScreenPrefab.h"
#include "gameplay/popups/ScreenSharingUI.h"
#include "gameplay/screen/ButtonExt.h"
#include "gameplay/screen/UIHelpButtonPrefab.h"
#include "gameplay/screen/UISharingButton.h"
#include "gameplay/screen/UIHintLettersOfWordsButton.h"
#include "gameplay/screen/UIHintNextLetterButton.h"
#include "gameplay/screen/UILetterSelectButton.h"
#include "gameplay/screen/UIShowAdsButton.h"
#include "gameplay/screen/UIShuffleButton.h"
#include "puzzle/InventoryController.h"
#include "services/AdsManager.h"
#include "services/ERemoteConfigKey.h"

using namespace Vantor;
using namespace Vantor::Words;
using RemoteConfigs::ERemoteConfigKey;
using S = EHintState;

namespace {

// LETTER_NEXT sells for 10 coins and is always open; LETTER_SELECT opens at 1_6.
constexpr const char* Inventory =
    R"({"items":{"LETTER_NEXT":{"default_count":0,"coins_price":10,"initialize_level":""},)"
    R"("LETTER_SELECT":{"default_count":0,"coins_price":50,"initialize_level":"1_6"},)"
    R"("LETTERS_OF_WORDS":{"default_count":0,"coins_price":90,"initialize_level":""}}})";

// The defaults describe a button with a count and a price that cannot be locked. Braced values
// follow the order of the fields, so {true, true, true, false} adds the lock to that.
struct Flags {
    bool hasCount = true;
    bool hasPrice = true;
    bool canLocked = false;
    bool useWithoutCount = false;
};

// The panels of a help button as a scene wires them.
struct ButtonParts {
    // The pointers stay null until MakeButton has filled them, so Visible must not be called
    // earlier.
    engine::RectTransform* count = nullptr;
    engine::RectTransform* price = nullptr;
    engine::RectTransform* locked = nullptr;
    engine::RectTransform* fallback = nullptr;
    engine::Text* countText = nullptr;
    engine::Text* priceText = nullptr;

    // Joins the names of the active panels in a fixed order, so one string checks what is shown
    // and what is hidden. A count panel together with the fallback gives "count+fallback".
    // ActiveSelf looks at the panel's own flag and not at its parents.
    std::string Visible() const {
        std::string out;
        for (auto [name, panel] : {std::pair{"count", count}, {"price", price}, {"locked", locked}, {"fallback", fallback}})
            if (panel->GetGameObject()->ActiveSelf()) out += std::string(out.empty() ? "" : "+") + name;
        return out;
    }
};

// The fixture supplies the canvas, hub, toast and prices that a help button needs, and plays the
// hub's part when a hint is clicked. MakeButton builds a single button of the wanted type and
// returns its panels in ButtonParts. A test then changes items, coins or level, taps the button
// and reads its state, its panels and the recorded hintClicks and shopOpens.
class HelpButtonsTest : public ScreenTesting::ScreenTest {
protected:
    HelpButtonsTest() {
        // The prices and opening levels come from this remote value, so it is set before a button
        // is built that would read them.
        SetRemote(ERemoteConfigKey::inventory_items, Inventory);
        canvas = MakeCanvas();
        UI::UIMessageMiniScreenPrefab::Register();
        UI::UIMessageMiniScreenPrefab::BuildWrapper(canvas);
        hub = engine::GameObject::Create("Hub")->AddComponent<ScreenTesting::FakeHub>();
        level = OpenLevel("1_3");
        GameplayLinks::showShop = [this] { ++shopOpens; };
        // Takes the place of the hub's payment. The click is recorded before anything is paid, so
        // hintClicks counts what the button passed on, and a click that went to the shop or was
        // blocked by a lock is missing from it. The press effect is played only once an item or
        // coins have been taken.
        GameplayLinks::onGetHintClick = [this](UIHintButton* button, EInventoryItem item, bool checkComplete) {
            hintClicks.push_back({item, checkComplete});
            // The hub pays with an owned item first, else with coins.
            InventoryController* inventory = InventoryController::Instance();
            if (inventory->HasCount(item))
                inventory->Decrement(item, 1, true);
            else if (!ApplicationController::PlayerDataManager().ChangeCoinsCount(-inventory->GetCoinsPrice(item), true,
                                                                                 ERewardsReason::GAME_HINT_USE))
                return;
            button->PlayPressEffect();
        };
    }

    // Builds a help button of type B under an inactive root, wires its parts and activates it, so
    // that the component is enabled with everything in place. One frame runs before it is
    // returned. The level is not given to it here; a test does that through UpdateState or a level
    // action.
    template <typename B>
    B* MakeButton(EInventoryItem item, Flags flags, ButtonParts& parts) {
        auto* root = engine::GameObject::CreateUI("HelpButton", canvas);
        root->SetActive(false);
        auto panel = [&](const char* name) {
            return engine::GameObject::CreateUI(name, root->GetTransform())->GetRectTransform();
        };
        parts.count = panel("Count");
        parts.price = panel("Price");
        parts.locked = panel("Locked");
        parts.fallback = panel("Fallback");
        parts.countText = parts.count->GetGameObject()->template AddComponent<engine::Text>();
        parts.priceText = parts.price->GetGameObject()->template AddComponent<engine::Text>();
        auto* button = root->template AddComponent<engine::Button>();
        button->SetTargetGraphic(root->template AddComponent<engine::Image>());
        B* help = root->template AddComponent<B>();
        UIBaseGameHelpButton::BaseParts base;
        base.button = button;
        base.animPanel = root->GetRectTransform();
        base.fallbackPanels = {parts.fallback};
        help->SetupBase(base);
        // SetupHint is called only for types derived from UIHintButton. For other buttons the item
        // and the flags have no effect, which is why their tests pass NONE and empty flags.
        if constexpr (std::is_base_of_v<UIHintButton, B>) {
            UIHintButton::HintParts hint;
            hint.item = item;
            hint.canLocked = flags.canLocked;
            hint.lockedPanels = {parts.locked};
            hint.hasCount = flags.hasCount;
            hint.useWithoutCount = flags.useWithoutCount;
            hint.countPanels = {parts.count};
            hint.countTexts = {parts.countText};
            hint.hasPrice = flags.hasPrice;
            hint.pricePanels = {parts.price};
            hint.priceTexts = {parts.priceText};
            help->SetupHint(hint);
        }
        root->SetActive(true);
        world.Step();
        return help;
    }

    static void SetOwned(EInventoryItem item, int count) {
        InventoryController* inventory = InventoryController::Instance();
        // Taking away the whole current count first makes the result independent of what was owned
        // before: with 3 owned and 2 wanted, the count goes to 0 and then to 2. For zero the
        // second step is left out.
        inventory->Decrement(item, inventory->GetCount(item), true);
        if (count > 0) inventory->Increment(item, count, true);
    }

    // Gives an empty string when there is no toast or when the one on screen is the resources
    // wrapper, so a test can compare the text without checking for null.
    std::string ToastText() {
        UI::UIMessageMiniScreen* toast = UI::UIMessageMiniScreen::Instance();
        return toast && !toast->IsResourcesWrapper() ? toast->MessageText()->GetText() : std::string();
    }

    engine::Transform* canvas = nullptr;
    ScreenTesting::FakeHub* hub = nullptr;
    LevelItemPtr level;
    int shopOpens = 0;
    std::vector<std::pair<EInventoryItem, bool>> hintClicks;
};

}  // namespace

TEST_F(HelpButtonsTest, TheStateAndPanelsFollowCountPriceCoinsAndLock) {
    struct Case {
        const char* name;
        EInventoryItem item;
        Flags flags;
        int owned;
        int coins;
        S state;
        std::string panels;
        std::string count;
        std::string price;
    };
    // The named sets switch off one feature at a time. The two count-only sets differ just in
    // useWithoutCount: with it a count of zero shows the count panel alone, without it the
    // fallback is shown as well.
    const Flags countAndPrice{};
    const Flags countOnly{true, false, false, true};
    const Flags countOnlyWithFallback{true, false, false, false};
    const Flags lockable{true, true, true, false};
    const Flags bare{false, false, false, false};
    // The price of LETTER_NEXT is 10, so 5 coins are too few and exactly 10 are enough.
    // LETTER_SELECT opens at 1_6 and the level is 1_3, so it is locked until an item is owned. An
    // expected text is empty where its panel is not in use.
    const Case cases[] = {
        {"owned", EInventoryItem::LETTER_NEXT, countAndPrice, 2, 5, S::HAS_COUNT, "count", "2", ""},
        {"short of coins", EInventoryItem::LETTER_NEXT, countAndPrice, 0, 5, S::CANNOT_BUY, "price", "", "10"},
        {"affordable", EInventoryItem::LETTER_NEXT, countAndPrice, 0, 10, S::CAN_BUY, "price", "", "10"},
        {"count only", EInventoryItem::LETTER_NEXT, countOnly, 0, 100, S::NO_COUNT, "count", "0", ""},
        {"count with fallback", EInventoryItem::LETTER_NEXT, countOnlyWithFallback, 0, 100, S::NO_COUNT,
         "count+fallback", "0", ""},
        {"locked", EInventoryItem::LETTER_SELECT, lockable, 0, 100, S::LOCKED, "locked", "", ""},
        {"owned beats the lock", EInventoryItem::LETTER_SELECT, lockable, 1, 100, S::HAS_COUNT, "count", "1", ""},
        {"nothing applies", EInventoryItem::LETTER_NEXT, bare, 0, 100, S::CANNOT_BUY, "fallback", "", ""},
    };
    for (const Case& c : cases) {
        // Items and coins are set before the button is built, and every case gets a new button and
        // new parts, so no text from an earlier case can be left in them.
        SetOwned(c.item, c.owned);
        SetCoins(c.coins);
        ButtonParts parts;
        auto* button = MakeButton<UIHintButton>(c.item, c.flags, parts);
        button->UpdateState(level);
        EXPECT_EQ(button->HintState(), c.state) << c.name;
        EXPECT_EQ(parts.Visible(), c.panels) << c.name;
        EXPECT_EQ(parts.countText->GetText(), c.count) << c.name;
        EXPECT_EQ(parts.priceText->GetText(), c.price) << c.name;
    }
}

TEST_F(HelpButtonsTest, OwnedItemsAreSpentFirstThenTheShopUntilTheCoinsAreThere) {
    SetOwned(EInventoryItem::LETTER_NEXT, 2);
    SetCoins(5);
    ButtonParts parts;
    auto* button = MakeButton<UIHintButton>(EInventoryItem::LETTER_NEXT, {}, parts);
    // The level arrives through the action here and not through UpdateState, as it does when the
    // gameplay screen starts.
    GameEventsManager::LogActionHandler(EGameAction::Level_Init, level);
    ASSERT_EQ(button->HintState(), S::HAS_COUNT);

    world.Tap(button->GetGameObject());
    EXPECT_EQ(parts.countText->GetText(), "1");  // a count change re-evaluates the button
    // The second tap uses up the last item. With 5 coins against a price of 10 the button changes
    // to the price panel without any call from the test.
    world.Tap(button->GetGameObject());
    EXPECT_EQ(hintClicks.size(), 2u);
    EXPECT_EQ(button->HintState(), S::CANNOT_BUY);
    EXPECT_EQ(parts.Visible(), "price");

    // With nothing owned and too few coins the tap opens the shop and is not passed on as a hint
    // click, so the count stays at 2.
    world.Tap(button->GetGameObject());
    EXPECT_EQ(shopOpens, 1);
    EXPECT_EQ(hintClicks.size(), 2u);

    // 5 + 20 = 25 coins. The change of coins alone moves the button to CAN_BUY, and the next tap
    // pays 10 and leaves 15.
    ApplicationController::PlayerDataManager().ChangeCoinsCount(20, true, ERewardsReason::DEFAULT);
    EXPECT_EQ(button->HintState(), S::CAN_BUY);
    world.Tap(button->GetGameObject());
    EXPECT_EQ(hintClicks.size(), 3u);
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 15);
}

TEST_F(HelpButtonsTest, ALockedItemNamesTheLevelsToGo) {
    ButtonParts parts;
    auto* button = MakeButton<UIHintButton>(EInventoryItem::LETTER_SELECT, {true, true, true, false}, parts);
    button->UpdateState(level);
    ASSERT_EQ(button->HintState(), S::LOCKED);
    world.Tap(button->GetGameObject());
    EXPECT_EQ(button->HintState(), S::LOCKED);
    // LETTER_SELECT opens at 1_6 and the level is 1_3, which gives 6 - 3 = 3 levels to go.
    EXPECT_EQ(ToastText(), "Unlocks soon. Levels to go: 3");
    EXPECT_TRUE(hintClicks.empty());
    EXPECT_EQ(shopOpens, 0);
}

TEST_F(HelpButtonsTest, WordButtonsOutsideSimpleAndFreeLocationsStayLockedAndSilent) {
    OpenLevel("1_6");
    // Plenty of coins, and further down owned items, make sure that the kind of level is the only
    // thing that can stop the buttons.
    SetCoins(1000);
    const auto elsewhere = std::make_shared<LevelItem>();  // a level of no location
    // Runs one button through both situations: first the level without a location, where a tap
    // must change nothing, then the current level, where the same button is usable at once. The
    // second half shows that the refusal is not kept from one level to the next.
    auto check = [&](UIHintButton* button, const ButtonParts& parts, const char* name) {
        button->UpdateState(elsewhere);
        EXPECT_EQ(button->HintState(), S::CANNOT_USE) << name;
        EXPECT_EQ(parts.Visible(), "locked") << name;
        world.Tap(button->GetGameObject());
        EXPECT_TRUE(hintClicks.empty()) << name;
        EXPECT_EQ(shopOpens, 0) << name;
        EXPECT_EQ(actions.Count(EGameAction::LetterSelectEnable), 0) << name;
        EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 1000) << name;
        button->UpdateState(manager->CurrentLevel);
        EXPECT_EQ(button->HintState(), S::HAS_COUNT) << name;
    };
    // Owned items are kept for a level where they can be used.
    SetOwned(EInventoryItem::LETTERS_OF_WORDS, 3);
    SetOwned(EInventoryItem::LETTER_SELECT, 2);
    ButtonParts words, select;
    // The parts are passed by reference and are filled while MakeButton runs, so the lambda sees
    // the finished panels although both stand in the same call.
    check(MakeButton<UIHintLettersOfWordsButton>(EInventoryItem::LETTERS_OF_WORDS, {}, words), words,
          "letters of words");
    check(MakeButton<UILetterSelectButton>(EInventoryItem::LETTER_SELECT, {}, select), select, "letter select");
    EXPECT_EQ(InventoryController::Instance()->GetCount(EInventoryItem::LETTER_SELECT), 2);
}

TEST_F(HelpButtonsTest, TheLetterSelectButtonBuysAnItemWhenNoneIsOwnedAndTogglesTheMode) {
    OpenLevel("1_6");
    SetCoins(100);
    ButtonParts parts;
    auto* button = MakeButton<UILetterSelectButton>(EInventoryItem::LETTER_SELECT, {}, parts);
    button->UpdateState(manager->CurrentLevel);
    ASSERT_EQ(button->HintState(), S::CAN_BUY);

    // One tap does two things: it buys an item for 50 of the 100 coins and turns the letter select
    // mode on. The item is still owned afterwards, as entering the mode does not spend it.
    world.Tap(button->GetGameObject());
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 50);
    EXPECT_EQ(InventoryController::Instance()->GetCount(EInventoryItem::LETTER_SELECT), 1);
    EXPECT_EQ(actions.LastData<EInventoryItem>(EGameAction::LetterSelectEnable), EInventoryItem::LETTER_SELECT);
    ASSERT_TRUE(GameStateController::Instance().IsLetterSelect.Value());

    world.Tap(button->GetGameObject());  // owned now: no second purchase, the mode ends
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 50);
    EXPECT_EQ(actions.LastData<EInventoryItem>(EGameAction::LetterSelectDisable), EInventoryItem::LETTER_SELECT);

    // With no item and 10 coins against a price of 50 the purchase fails. The tap leads to the
    // shop, and the count has to stay at 0.
    SetOwned(EInventoryItem::LETTER_SELECT, 0);
    SetCoins(10);
    button->UpdateState(manager->CurrentLevel);
    world.Tap(button->GetGameObject());
    EXPECT_EQ(shopOpens, 1);
    EXPECT_EQ(InventoryController::Instance()->GetCount(EInventoryItem::LETTER_SELECT), 0);
}

TEST_F(HelpButtonsTest, TheShufflePausesForItsFirstTutorialThenShufflesAtOnce) {
    int narratives = 0;
    // Both callbacks are kept and not run, so the test can stop between the tutorial and the
    // shuffle, and again while the shuffle is running.
    GameplayLinks::Action shuffleDone, narrativeDone;
    GameplayLinks::showFirstShuffle = [&](GameplayLinks::Action done) {
        ++narratives;
        narrativeDone = std::move(done);
    };
    GameplayLinks::shuffleLetters = [&](float delay, GameplayLinks::Action done) {
        EXPECT_FLOAT_EQ(delay, 0.4f);
        shuffleDone = std::move(done);
    };
    ButtonParts parts;
    auto* button = MakeButton<UIShuffleButton>(EInventoryItem::NONE, {}, parts);

    // A copy is used because its state is set back to Current; the manager's own 1_1 has to stay
    // completed for the rest of the test.
    auto firstLevel = std::make_shared<LevelItem>(*manager->GetLevelItem("1_1"));
    firstLevel->SetState(ELevelState::Current, false);
    button->UpdateState(firstLevel);  // before the first level is done
    EXPECT_EQ(parts.fallback->GetGameObject()->ActiveSelf(), true);
    button->UpdateState(level);
    EXPECT_EQ(parts.fallback->GetGameObject()->ActiveSelf(), false);

    world.Tap(button->GetGameObject());
    EXPECT_EQ(narratives, 1);
    // The step is marked as done when the tutorial opens, before it is closed. The shuffle itself
    // does not start until narrativeDone is called.
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstShuffle));
    EXPECT_EQ(actions.Count(EGameAction::Shuffle_Start), 0);
    narrativeDone();
    EXPECT_TRUE(button->IsShuffled());
    EXPECT_EQ(actions.Count(EGameAction::Shuffle_Start), 1);
    // IsShuffled stays true from the start until shuffleDone, and a tap in between is dropped, not
    // queued: the count of starts is still 1.
    world.Tap(button->GetGameObject());  // a shuffle runs: ignored
    EXPECT_EQ(actions.Count(EGameAction::Shuffle_Start), 1);
    shuffleDone();
    EXPECT_FALSE(button->IsShuffled());
    EXPECT_EQ(actions.Count(EGameAction::Shuffle_Finish), 1);

    world.Tap(button->GetGameObject());
    EXPECT_EQ(narratives, 1);
    EXPECT_EQ(actions.Count(EGameAction::Shuffle_Start), 2);
    // The second shuffle is finished first, so that the pause set below is the only reason left
    // for a tap to be ignored.
    shuffleDone();

    hub->SetIsPaused(true);
    world.Tap(button->GetGameObject());
    EXPECT_EQ(actions.Count(EGameAction::Shuffle_Start), 2);
}

TEST_F(HelpButtonsTest, OnlyAWatchedRewardedVideoPaysTheCoins) {
    bool ready = false;
    std::function<void(bool)> finish;
    int effects = 0;
    // The stub reads ready at each call, so the test can change the answer later. The button
    // learns of the change only from onAdLoaded.
    GameplayLinks::isReadyRewardedAd = [&](EAdsPlacement) { return ready; };
    GameplayLinks::showRewardedVideo = [&](EAdsPlacement, std::function<void(bool)> done) { finish = std::move(done); };
    GameplayLinks::playEffect = [&](EEffect effect, GameplayLinks::Action) { effects += effect == EEffect::COINS_3 ? 1 : 0; };
    SetCoins(100);
    ButtonParts parts;
    auto* button = MakeButton<UIShowAdsButton>(EInventoryItem::NONE, {}, parts);
    // No reward is set in this test, so 25 is the amount the button uses without one. It explains
    // the step from 100 to 125 coins at the end.
    EXPECT_EQ(button->CoinsForAds(), 25);

    GameEventsManager::LogActionHandler(EGameAction::Level_Init, level);
    EXPECT_TRUE(parts.fallback->GetGameObject()->ActiveSelf());
    world.Tap(button->GetGameObject());
    EXPECT_EQ(ToastText(), LocalizationManager::GetLocalization(ELocalizationItem::Message_Ads_Unavailable));
    EXPECT_FALSE(finish);

    ready = true;
    // A loaded interstitial has to leave the button as it is, even though ready is already true:
    // the fallback is updated by the event for rewarded videos.
    AdsManager::onAdLoaded.Invoke(EAdsType::INTERSTITIAL);
    EXPECT_TRUE(parts.fallback->GetGameObject()->ActiveSelf());
    AdsManager::onAdLoaded.Invoke(EAdsType::REWARDED_VIDEO);
    EXPECT_FALSE(parts.fallback->GetGameObject()->ActiveSelf());
    world.Tap(button->GetGameObject());
    ASSERT_TRUE(finish);
    // The video ends without a reward, so neither the coins nor the action may change. The next
    // tap has to ask for a new video, whose callback replaces this one.
    finish(false);  // skipped or failed
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 100);
    EXPECT_EQ(actions.Count(EGameAction::AddCoinsByHintReward), 0);
    world.Tap(button->GetGameObject());
    finish(true);
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 125);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(actions.Count(EGameAction::AddCoinsByHintReward), 1);
}

TEST_F(HelpButtonsTest, ANegativeRemoteRewardPaysNothingAndTakesNothing) {
    SetRemote(ERemoteConfigKey::coins_for_game_ads, "-25");
    std::function<void(bool)> finish;
    GameplayLinks::isReadyRewardedAd = [](EAdsPlacement) { return true; };
    GameplayLinks::showRewardedVideo = [&](EAdsPlacement, std::function<void(bool)> done) { finish = std::move(done); };
    GameplayLinks::playEffect = [](EEffect, GameplayLinks::Action) {};
    SetCoins(100);
    ButtonParts parts;
    auto* button = MakeButton<UIShowAdsButton>(EInventoryItem::NONE, {}, parts);
    // A negative amount is raised to 0 before it is shown or paid. If it were not, a watched video
    // would leave 100 - 25 = 75 coins.
    EXPECT_EQ(button->CoinsForAds(), 0) << "the label shows +0";
    world.Tap(button->GetGameObject());
    ASSERT_TRUE(finish);
    finish(true);
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 100);
}

TEST_F(HelpButtonsTest, SharingOpensOnlyOnceUnlockedAndItsBadgeFollowsTheReward) {
    SetRemote(ERemoteConfigKey::coins_for_share_screen, "25");
    // Whether sharing is unlocked is static state that outlives a button, so the test sets it at
    // the start and locks it again at the end.
    ScreenSharingUI::SetCanShareScreen(false);
    int opened = 0;
    GameplayLinks::showSharing = [&](const std::vector<engine::Camera*>& cameras) {
        ++opened;
        EXPECT_EQ(cameras.size(), 2u);
    };
    auto* button = UIHelpButtonPrefab::BuildSharing(canvas, {"UISharingButton", "S", engine::Color::White(), {0, 0}});
    world.Step();
    const auto badge = [button] { return button->CoinsPanel()->GetGameObject()->ActiveSelf(); };
    EXPECT_EQ(button->HintState(), S::CANNOT_USE);
    EXPECT_TRUE(button->FallbackPanels().front()->GetGameObject()->ActiveSelf());
    world.Tap(button->GetGameObject());
    EXPECT_EQ(opened, 0) << "locked until the first finished shuffle";
    EXPECT_FALSE(badge()) << "no coins are promised for a locked share";

    // The setter alone has to reach the button, since no UpdateState follows. State and badge
    // change together.
    ScreenSharingUI::SetCanShareScreen(true);
    EXPECT_EQ(button->HintState(), S::CAN_USE);
    EXPECT_TRUE(badge()) << "a player who never shared is rewarded";
    world.Tap(button->GetGameObject());
    EXPECT_EQ(opened, 1);

    // A rewarded share starts the day: the badge goes until the reward is back.
    ScreenSharingUI::SetLastTimeSharing(engine::Clock::UtcNow());
    EXPECT_FALSE(badge());
    // Two days are safely more than one, so the reward is back whatever the time of day. The badge
    // follows the stored time without a call to the button.
    ScreenSharingUI::SetLastTimeSharing(engine::Clock::UtcNow() - engine::TimeSpan::FromDays(2));
    EXPECT_TRUE(badge());
    SetRemote(ERemoteConfigKey::coins_for_share_screen, "0");
    // The change of the remote value does not reach the button by itself, so the handler is called
    // by hand. It is told that a reward is available, and still the badge stays off because the
    // amount is 0.
    button->OnChangeRewardState(true);
    EXPECT_FALSE(badge()) << "no coins to promise";
    ScreenSharingUI::SetCanShareScreen(false);
}

TEST_F(HelpButtonsTest, TheNextLetterHintWigglesEveryHalfMinuteAndEveryFiveSecondsOnceAsleep) {
    ButtonParts parts;
    auto* button = MakeButton<UIHintNextLetterButton>(EInventoryItem::LETTER_NEXT, {}, parts);
    GameEventsManager::LogActionHandler(EGameAction::Level_Start, level);
    // The two advances sit on both sides of the 30 s mark: 29.8 s is too early, 30.1 s is past it.
    // The 0.2 s in hand keep the check off the exact frame.
    world.Advance(29.8);
    EXPECT_FALSE(button->IsWiggling());
    world.Advance(0.3);
    EXPECT_TRUE(button->IsWiggling());

    GameEventsManager::LogActionHandler(EGameAction::Game_Sleep_Enable);
    EXPECT_TRUE(button->IsSleep());
    world.Advance(29.8);  // the first wait after falling asleep still takes the awake delay
    EXPECT_FALSE(button->IsWiggling());
    world.Advance(0.3);
    EXPECT_TRUE(button->IsWiggling());
    // The sleeping delay of 5 s applies from this wait on. At 4.8 s the last wiggle is over and
    // the next has not begun; at 5.1 s it has.
    world.Advance(4.8);
    EXPECT_FALSE(button->IsWiggling());
    world.Advance(0.3);
    EXPECT_TRUE(button->IsWiggling());

    GameEventsManager::LogActionHandler(EGameAction::Level_End, 0);
    // A minute is longer than both delays, so a timer that had survived the end of the level would
    // have had time to start a wiggle.
    world.Advance(60);
    EXPECT_FALSE(button->IsWiggling());
}

TEST_F(HelpButtonsTest, TheGameButtonNotesItsSoundAndVibrationOnlyWhenInteractable) {
    auto* go = engine::GameObject::CreateUI("Play", canvas);
    auto* button = go->AddComponent<ButtonExt>();
    button->SetTargetGraphic(go->AddComponent<engine::Image>());
    button->impactType = EVibrationMode::Light;
    // The close sound is added to the normal click sound and does not replace it, so both lines
    // are expected in the log.
    button->PlayCloseSound = true;
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    world.Step();
    world.Tap(go);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(world.HasLog("ButtonExt->Vibration: Play -> Light"));
    EXPECT_TRUE(world.HasLog("ButtonExt->Sound: Play -> button_click"));
    EXPECT_TRUE(world.HasLog("ButtonExt->Sound: Play -> button_close_click"));

    button->SetInteractable(false);
    // Comparing the number of log lines before and after the tap covers vibration and both sounds
    // at once, with no need to look for each text.
    const size_t logs = world.Logs().size();
    world.Tap(go);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.Logs().size(), logs);
}
