// The starter kit: when it activates, who never gets it, purchases counted from anywhere, and its
// panel.
#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "engine/core/Clock.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LocationItem.h"
#include "puzzle/SimpleLevelsManager.h"
#include "store/UISpecialOfferStarterKit.h"
#include "store/UISpecialOfferTopTimerPanel.h"
#include "store/UISpecialOfferTopTimerPanelPrefab.h"

using namespace Vantor;
using namespace Vantor::Store;
using Vantor::Testing::StoreWorld;
using Kit = UISpecialOfferStarterKit;
using RemoteConfigs::ERemoteConfigKey;

namespace {

// Each test starts with 50 coins against a minimum of 100, so the kit is allowed by default and a
// test changes only the condition it is about.
class StarterKitTest : public ::testing::Test {
protected:
    StarterKitTest() {
        GameEventsManager::Instance();
        GameStateController::Instance().Initialize();
        auto* remote = RemoteConfigs::RemoteConfig::Instance();
        // The settings are given as text. The interval and the time are hours: an activation lasts
        // 2 hours, and the next one may come 24 hours after the last.
        remote->SetValue(ERemoteConfigKey::special_offer_starter_kit_interval, std::string("24"));
        remote->SetValue(ERemoteConfigKey::special_offer_starter_kit_time, std::string("2"));
        remote->SetValue(ERemoteConfigKey::special_offer_starter_kit_min_coins, std::string("100"));
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::give_first_coins, true);
        SetCoins(50);
    }

    static void SetCoins(int coins) {
        // The wallet accepts a change and not a total, so the difference is passed: going from 50
        // to 150 adds 100, and going back passes -100.
        auto& wallet = ApplicationController::PlayerDataManager();
        wallet.ChangeCoinsCount(coins - wallet.CoinsCount(), false, ERewardsReason::DEFAULT);
    }

    // A level of a Simple location in play, and the gameplay screen's panel.
    UISpecialOfferTopTimerPanel* StartPanel() {
        auto level = std::make_shared<Words::LevelItem>();
        _location = std::make_shared<Words::LocationItem>();
        _location->SetLocationItem(ELanguage::English, "", 1, {level}, Words::ELocationType::Simple);
        // The location lists the level and the level points back to its location, so both
        // directions have to be set before the level becomes current.
        level->SetLocation(_location);
        Words::SimpleLevelsManager* levels = ApplicationController::SimpleLevelsManager();
        levels->CurrentLevel = level;
        ApplicationController::SetCurrentLevelsManager(levels);
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* panel = UISpecialOfferTopTimerPanelPrefab::Build(canvas->GetTransform())->GetComponent<UISpecialOfferTopTimerPanel>();
        // The panel gets one frame to start up before a test publishes actions to it. Each call
        // builds a new canvas and panel and leaves the earlier ones in place.
        world.Step();
        return panel;
    }

    static void Publish(EGameAction action) { GameEventsManager::LogActionHandler(action); }

    StoreWorld world;
    // Keeps the location alive after StartPanel returns; a second call replaces it.
    Words::LocationItemPtr _location;
};

}  // namespace

TEST_F(StarterKitTest, AFreshInstallMayActivateTheKitAtOnceWhileCoinsAreShort) {
    const engine::DateTime now = engine::Clock::Now();
    // With no saved time, the first read gives now minus the 24-hour interval and stores it, which
    // is why the key exists on the next line. The interval has therefore already passed on a fresh
    // install.
    EXPECT_EQ(Kit::LastTime(), now.AddHours(-24));
    EXPECT_TRUE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::special_offer_starter_kit_last_time));
    EXPECT_FALSE(Kit::IsActive());
    world.Step();
    EXPECT_TRUE(Kit::CanShow());
    // 150 coins are above the minimum of 100, so the kit is withheld; going back to 50 allows it
    // again.
    SetCoins(150);
    EXPECT_FALSE(Kit::CanShow());
    SetCoins(50);

    Kit::Activate();
    EXPECT_TRUE(Kit::IsActive());
    EXPECT_EQ(Kit::AlarmTime(), engine::Clock::Now().AddHours(2));
    EXPECT_FALSE(Kit::CanShow());  // within the interval
    // 2.1 hours after activation the 2-hour offer is over. Another 22 hours make 24.1 since
    // activation, just past the interval, so the kit may show again until it is bought.
    world.GetClock().SetLocalNow(engine::Clock::Now().AddHours(2.1));
    EXPECT_FALSE(Kit::IsActive());
    world.GetClock().SetLocalNow(engine::Clock::Now().AddHours(22));
    EXPECT_TRUE(Kit::CanShow());
    Kit::SetIsBought(true);
    EXPECT_FALSE(Kit::CanShow());
}

TEST_F(StarterKitTest, SixtySecondsWithoutAWordActivateTheKitAndSlideThePanelIn) {
    UISpecialOfferTopTimerPanel* panel = StartPanel();
    ASSERT_TRUE(panel->CanShowInLevel());
    EXPECT_FALSE(panel->IsShown());
    // The first word sets the deadline at 60 seconds and the second, at 50, moves it to 110. At 65
    // the panel is still waiting, although the first deadline has gone by; at 111 the kit is
    // active.
    Publish(EGameAction::WordSolved);
    world.Advance(50);
    Publish(EGameAction::WordSolved);  // the deadline moves 60 s past this word
    world.Advance(15);
    EXPECT_FALSE(Kit::IsActive());
    EXPECT_TRUE(panel->IsWaiting());
    world.Advance(46);
    EXPECT_TRUE(Kit::IsActive());
    // Activation comes before the slide, so the panel needs this second before it counts as shown.
    world.Advance(1);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(panel->_timerText->IsActive());

    // The level's end hides it.
    Publish(EGameAction::Level_End);
    world.Advance(1);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(StarterKitTest, APlayerWithEnoughCoinsOrTheKitBoughtGetsNothing) {
    // Set before the panel is built, so the balance is too high for the whole wait. The 61 seconds
    // after the hint pass the deadline and still nothing activates.
    SetCoins(150);
    UISpecialOfferTopTimerPanel* panel = StartPanel();
    Publish(EGameAction::Hint);
    world.Advance(61);
    EXPECT_FALSE(Kit::IsActive());
    EXPECT_FALSE(panel->IsShown());

    Kit::SetIsBought(true);
    // Built anew after the purchase flag is set, to show that a bought kit rules the panel out
    // from the start of a level.
    UISpecialOfferTopTimerPanel* later = StartPanel();
    EXPECT_FALSE(later->CanShowInLevel());
}

// A kit bought without its popup (delivered after a restart, or from another window) counts too.
TEST_F(StarterKitTest, AKitPurchaseCompletedAnywhereCountsAsBought) {
    auto store = world.UseFakeStore();
    Kit::Listen();
    Kit::Listen();  // still one listener
    int heard = 0;
    // The test's own handler sits beside the kit's on the same event. Two completed purchases must
    // give exactly two calls, and only the second, for the kit's product, marks it as bought.
    InAppPurchasesManager::onPurchaseSucceed.Add(
        engine::Event<const IShopItem&, UI::EScreenId>::Function([&](const IShopItem&, UI::EScreenId) { ++heard; }));
    store->CompletePurchase("gold_1", "t-1");
    EXPECT_FALSE(Kit::IsBought());
    store->CompletePurchase("special_offer_starter_kit", "t-2");
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(Kit::IsBought());
    EXPECT_FALSE(Kit::CanShow());
}

TEST_F(StarterKitTest, ATapOnThePanelOpensTheKitAndItsPurchaseEndsTheOffer) {
    auto store = world.UseFakeStore();
    UISpecialOfferTopTimerPanel* panel = StartPanel();
    // The kit is activated before the level starts, so the panel comes in on Level_Start itself,
    // with no 60-second wait for a word.
    Kit::Activate();
    Publish(EGameAction::Level_Start);
    world.Advance(1.6);
    ASSERT_TRUE(panel->IsShown());
    world.Tap(panel->_button->GetGameObject());
    world.Advance(0.6);
    Kit* kit = Kit::Instance();
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->ScreenState(), UI::EScreenState::OPEN);
    EXPECT_TRUE(kit->_timerText->IsActive());
    world.Tap(kit->_buyButton->_button->GetGameObject());
    // The tap on the buy button only requests the purchase; this answer completes it. The bought
    // flag, the hidden panel and the closed popup all follow from that single event.
    store->CompletePurchase("special_offer_starter_kit");
    world.Advance(0.6);
    EXPECT_TRUE(Kit::IsBought());
    EXPECT_FALSE(panel->IsShown());
    EXPECT_NE(kit->ScreenState(), UI::EScreenState::OPEN);
}
