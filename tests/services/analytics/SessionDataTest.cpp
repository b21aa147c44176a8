// Session data: sessions per lifetime and per day, per-session counts, the game day and foreground
// time.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/testing/World.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/AnalyticsAdditionallyData.h"

using namespace Vantor;
using Analytics::AnalyticsAdditionallyData;

namespace {

class SessionDataTest : public ::testing::Test {
protected:
    void NewSession() { data.OnHappenedAction(EGameAction::SessionStart, {}); }
    // Local wall time of the fake clock (UTC+3).
    void SetLocal(int day, int hour) {
        world.GetClock().SetLocalNow(engine::DateTime(2024, 5, day, hour, 0, 0, 0, engine::DateTimeKind::Local));
    }

    engine::testing::World world;
    AnalyticsAdditionallyData data;
};

}  // namespace

TEST_F(SessionDataTest, SessionsCountPerLifetimeAndPerUtcDay) {
    NewSession();
    EXPECT_EQ(data.SessionNumber(), 1);
    EXPECT_EQ(data.SessionNumberPerDay(), 0);  // the first session of a day ends at 0
    NewSession();
    EXPECT_EQ(data.SessionNumberPerDay(), 1);
    SetLocal(16, 2);  // 23:00 UTC of the 15th: still the same UTC day
    NewSession();
    EXPECT_EQ(data.SessionNumberPerDay(), 2);
    SetLocal(16, 4);  // 01:00 UTC of the 16th
    NewSession();
    EXPECT_EQ(data.SessionNumber(), 4);
    EXPECT_EQ(data.SessionNumberPerDay(), 0);
    // Saved at once; a new object reads them back.
    AnalyticsAdditionallyData reread;
    EXPECT_EQ(reread.SessionNumber(), 4);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::session_number_per_day), 0);
}

TEST_F(SessionDataTest, LevelsRewardedAndAdsCountPerSession) {
    NewSession();
    for (int i = 0; i < 3; ++i) data.OnHappenedAction(EGameAction::Level_Rewarded, {});
    data.OnHappenedAction(EGameAction::Ads_Interstitial_Shown, {});
    data.OnHappenedAction(EGameAction::Ads_Reward_Shown, {});
    EXPECT_EQ(data.GameNumberPerSession, 3);
    EXPECT_EQ(data.AdsInterNumberPerSession, 1);
    EXPECT_EQ(data.AdsRewardedNumberPerSession, 1);
    NewSession();
    EXPECT_EQ(data.GameNumberPerSession, 0);
    EXPECT_EQ(data.AdsInterNumberPerSession, 0);
}

TEST_F(SessionDataTest, TheGameDayCountsWholeDaysSinceInstall) {
    EXPECT_EQ(AnalyticsAdditionallyData::CurrentGameDay(), 0);  // no install time saved
    AnalyticsAdditionallyData::SetInstallTime(engine::Clock::UtcNow());
    struct Case {
        double hours;
        int day;
    };
    double passed = 0;
    // The player sets the clock back: three days before the install, then an hour before it.
    for (const Case& c :
         {Case{23.9, 0}, Case{24.0, 1}, Case{47.9, 1}, Case{48.0, 2}, Case{-72.0, 0}, Case{-1.0, 0}, Case{26.0, 1}}) {
        world.GetClock().Advance((c.hours - passed) * 3600);
        passed = c.hours;
        EXPECT_EQ(AnalyticsAdditionallyData::CurrentGameDay(), c.day) << c.hours;
    }
}

TEST_F(SessionDataTest, OnlyForegroundTimeCounts) {
    world.GetClock().Advance(30);
    data.OnPause(true);  // 30 s in the foreground
    world.GetClock().Advance(600);
    data.OnPause(false);  // ten minutes away
    world.GetClock().Advance(15);
    data.UpdateTimeInGame();
    EXPECT_FLOAT_EQ(data.TimeInGame(), 45.0f);
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetFloat(EPlayerPrefsKey::time_in_app), 45.0f);
    // A clock set back takes nothing away.
    world.GetClock().SetLocalNow(engine::DateTime(2024, 5, 14, 12, 0, 0, 0, engine::DateTimeKind::Local));
    data.UpdateTimeInGame();
    EXPECT_FLOAT_EQ(data.TimeInGame(), 45.0f);
}
