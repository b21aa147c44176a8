// The seven-day rewards: when they switch on, one chest per visited day, the row starting again,
// and a day spent only when its chest is taken.
#include <gtest/gtest.h>

#include "foundation/GameEventsManager.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerPrefsManager.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "meta/UIChestOpenScreen.h"
#include "meta/UIDaily7Screen.h"
#include "meta/luckywheel/RewardsWorld.h"
#include "puzzle/SimpleLevelsManager.h"

using namespace Vantor;
using namespace Vantor::Screens::DailyRewards;
using Testing::RewardsWorld;
using Words::EInventoryItem;
using State = UIDaily7Item::EState;

namespace {

engine::DateTime Local(int day, int hour, int minute = 0) {
    return engine::DateTime(2024, 5, day, hour, minute, 0, 0, engine::DateTimeKind::Local);  // 15 May 2024 is a Wednesday
}

class DailyRewardsTest : public ::testing::Test {
protected:
    void SetUp() override { ApplicationController::SimpleLevelsManager()->Initialize(false, nullptr); }

    void Open() {
        popup = UIDaily7Screen::Instance();
        ASSERT_TRUE(popup);
        popup->Show(true, false);
        ASSERT_TRUE(world.StepUntil([this] { return popup->ScreenState() == UI::EScreenState::OPEN; }));
    }
    void Close() {
        popup->OnCloseClick();
        ASSERT_TRUE(world.StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; }));
    }
    // Claims the chest the popup opened; false when none is showing.
    bool ClaimChest() {
        UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
        if (!world.StepUntil([chest] { return chest->ScreenState() == UI::EScreenState::OPEN && chest->_claimButton->Interactable(); }, 5))
            return false;
        world.Tap(chest->_claimButton->GetGameObject());
        return world.StepUntil([this] { return !popup->OpeningChest(); });
    }
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& cell : popup->RewardItems()) states.push_back(cell->State());
        return states;
    }
    static Words::LevelItemPtr Level(int location, int level) {
        return ApplicationController::SimpleLevelsManager()->GetLevelItem(location, level);
    }

    RewardsWorld world;
    UIDaily7Screen* popup = nullptr;
};

}  // namespace

TEST_F(DailyRewardsTest, SwitchesOnAtTheRemoteMinimumLevel) {
    // The player is at 1_1, the minimum 1_4: the check waits for a level at or above it.
    UIDaily7Screen::Initialize(false);
    EXPECT_FALSE(UIDaily7Screen::IsEnable());
    EXPECT_TRUE(UIDaily7Screen::IsSubscribed());
    UIDaily7Screen::Initialize(false);  // a second check does not subscribe twice
    GameEventsManager::LogActionHandler(EGameAction::Level_Start, Level(1, 3));
    GameEventsManager::LogActionHandler(EGameAction::Level_End, Level(1, 6));
    EXPECT_FALSE(UIDaily7Screen::IsEnable());
    GameEventsManager::LogActionHandler(EGameAction::Level_Rewarded, Level(1, 4));
    EXPECT_TRUE(UIDaily7Screen::IsEnable());
    EXPECT_TRUE(UIDaily7Screen::CanOpen());  // the first chest is available today
    EXPECT_FALSE(UIDaily7Screen::IsSubscribed());
    EXPECT_FALSE(UIDaily7Screen::CheckInitialize(Level(2, 1)));  // once on, nothing more to do
}

TEST_F(DailyRewardsTest, AnEmptyMinimumOrForceSwitchesOnAtOnce) {
    for (bool force : {false, true}) {
        PlayerPrefsManager::DeleteAll();
        RewardsWorld::SetRemote(RemoteConfigs::ERemoteConfigKey::daily_reward_min_level, force ? "3_1" : "");
        EXPECT_FALSE(UIDaily7Screen::CanOpen());
        UIDaily7Screen::Initialize(force);
        EXPECT_TRUE(UIDaily7Screen::IsEnable()) << force;
        EXPECT_TRUE(UIDaily7Screen::CanOpen()) << force;
        EXPECT_FALSE(UIDaily7Screen::IsSubscribed());
    }
}

TEST_F(DailyRewardsTest, OneChestPerVisitedDayWhateverTheDaysBetween) {
    UIDaily7Screen::Initialize(true);
    Open();  // Wednesday noon: day 1 opens at once
    ASSERT_TRUE(ClaimChest());
    EXPECT_EQ(RewardsWorld::Coins(), 11);
    EXPECT_EQ(UIDaily7Screen::OpenChests(), 1);
    EXPECT_EQ(UIDaily7Screen::NextOpenTime(), Local(16, 0));
    EXPECT_EQ(States(), (std::vector<State>{State::Completed, State::Tomorrow, State::Inactive, State::Inactive,
                                             State::Inactive, State::Inactive, State::Inactive}));
    EXPECT_TRUE(popup->TimerPanel()->ActiveSelf());
    world.Step();
    EXPECT_EQ(popup->TimerText()->GetTimeString().substr(0, 3), "11:");  // about 12 h to Thursday 00:00 local
    Close();

    // Wednesday evening: nothing new, the countdown runs to midnight.
    world.GetClock().SetLocalNow(Local(15, 21, 30));
    Open();
    EXPECT_FALSE(popup->OpeningChest());
    world.Step();
    EXPECT_EQ(popup->TimerText()->GetTimeString().substr(0, 6), "02:29:");
    Close();

    // Saturday, after two days away: day 2, not day 4.
    world.GetClock().SetLocalNow(Local(18, 9));
    EXPECT_TRUE(UIDaily7Screen::CanOpen());
    Open();
    ASSERT_TRUE(ClaimChest());
    EXPECT_EQ(RewardsWorld::Coins(), 11 + 22);
    EXPECT_EQ(UIDaily7Screen::OpenChests(), 2);
    EXPECT_EQ(UIDaily7Screen::NextOpenTime(), Local(19, 0));
    Close();

    // The phone's date set back: no chest until the stored day comes again.
    world.GetClock().SetLocalNow(Local(12, 9));
    EXPECT_FALSE(UIDaily7Screen::CanOpen());
    Open();
    EXPECT_FALSE(popup->OpeningChest());
    EXPECT_EQ(RewardsWorld::Coins(), 33);
}

TEST_F(DailyRewardsTest, AFullRowStartsAgainFromTheFirstDay) {
    UIDaily7Screen::Initialize(true);
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::daily7_open_chests, 6);
    Open();
    ASSERT_TRUE(ClaimChest());  // the seventh day: day_1 again in the fixture's list
    EXPECT_EQ(RewardsWorld::Coins(), 11);
    // The row is full: it shows from day 1 again, with its chest from tomorrow.
    EXPECT_EQ(UIDaily7Screen::OpenChests(), 0);
    EXPECT_EQ(States().front(), State::Tomorrow);
    Close();
    UIDaily7Screen::DecNextOpenTime();
    Open();
    ASSERT_TRUE(ClaimChest());
    EXPECT_EQ(RewardsWorld::Coins(), 22);
    EXPECT_EQ(UIDaily7Screen::OpenChests(), 1);
}

TEST_F(DailyRewardsTest, TheDayChestIsGrantedOnceEvenWhenItsPopupIsClosed) {
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    UIDaily7Screen::Initialize(true);
    Open();
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    ASSERT_TRUE(world.StepUntil([chest] { return chest->ScreenState() == UI::EScreenState::OPEN; }));
    EXPECT_EQ(chest->Reason(), ERewardsReason::APP_DAILY7_CHEST);
    popup->OnCloseClick();  // ignored while the chest is open
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    chest->OnCloseClick();  // the chest popup's own close, without Claim
    ASSERT_TRUE(world.StepUntil([this] { return !popup->OpeningChest(); }));
    EXPECT_EQ(RewardsWorld::Coins(), 11);
    EXPECT_FALSE(analytics.Last(Analytics::EAnalyticsEvent::ChestOpening));  // it was not opened by the player
    Close();
    Open();  // same day: no second chest
    EXPECT_FALSE(popup->OpeningChest());
    EXPECT_EQ(RewardsWorld::Coins(), 11);
}

TEST_F(DailyRewardsTest, ADayWithoutARewardRowSpendsNothing) {
    RewardsWorld::SetRemote(RemoteConfigs::ERemoteConfigKey::daily_reward_items, "[\"day_1\"]");
    UIDaily7Screen::Initialize(true);
    Open();
    ASSERT_TRUE(ClaimChest());
    Close();
    UIDaily7Screen::DecNextOpenTime();
    Open();  // day 2 has no reward id
    EXPECT_FALSE(popup->OpeningChest());
    EXPECT_EQ(UIDaily7Screen::OpenChests(), 1);
    EXPECT_TRUE(UIDaily7Screen::CanOpen());
    EXPECT_TRUE(world.HasLog("UIDaily7Screen -> OpenCurrentChest -> no reward row for day 2"));
    EXPECT_EQ(UIDaily7Screen::Instance(), popup);
    EXPECT_EQ(popup->RewardItems().size(), 7u);
}

TEST_F(DailyRewardsTest, TheDayIsSpentOnlyWhenItsChestIsTaken) {
    UIDaily7Screen::Initialize(true);
    Open();
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    ASSERT_TRUE(world.StepUntil([chest] { return chest->ScreenState() == UI::EScreenState::OPEN; }));
    EXPECT_EQ(UIDaily7Screen::OpenChests(), 0);
    EXPECT_TRUE(UIDaily7Screen::CanOpen());

    // Killed with the chest on screen: the next run finds the day still open and offers its chest.
    const engine::PrefsMap killed = world.Prefs().Committed();
    chest->OnHide(nullptr);  // a kill runs no callback
    engine::Object::DestroyImmediate(chest->GetGameObject());
    engine::Object::DestroyImmediate(popup->GetGameObject());
    engine::PlayerPrefs::ReplaceAll(killed);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::coins), 0);
    EXPECT_EQ(UIDaily7Screen::OpenChests(), 0);
    EXPECT_TRUE(UIDaily7Screen::CanOpen());
    Open();
    ASSERT_TRUE(ClaimChest());
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::coins), 11);
    EXPECT_EQ(UIDaily7Screen::OpenChests(), 1);
    EXPECT_EQ(UIDaily7Screen::NextOpenTime(), Local(16, 0));
}
