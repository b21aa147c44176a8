// Analytics events and their parameters: level time buckets, words, advertising results, tasks and
// offers, sessions and returns from the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameRecorders.h"
#include "foundation/MonoBehaviourManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/tasks/DailyTaskItem.h"
#include "services/AnalyticsController.h"
#include "tests/services/remote/MobileBackendWorld.h"

using namespace Vantor;
using namespace Vantor::Analytics;
using Rec = Testing::AnalyticsRecorder;

namespace {

// Calls the static tracking methods of the analytics controller and checks what reaches the
// recorder in the test world: the event, its provider mask, and its parameters in order. Last()
// finds the newest call of an event, and Names() and Text() read its parameters through it. Some
// values come from state outside the call, such as the advertising counters in the player
// preferences and the session number, so the order of calls within a test matters.
class AnalyticsEventsTest : public ::testing::Test {
protected:
    // Throws when the event was never sent, so the test fails with the event's name instead of
    // crashing on a null pointer.
    const Rec::Call& Last(EAnalyticsEvent event) {
        const Rec::Call* call = world.analytics.Last(event);
        if (!call) throw std::runtime_error("event not sent: " + ToString(event));
        return *call;
    }
    std::vector<std::string> Names(EAnalyticsEvent event) { return Rec::ParamNames(Last(event)); }
    std::string Text(EAnalyticsEvent event, std::string_view name) {
        const AnyValue* value = Rec::Param(Last(event), name);
        return value ? ToText(*value) : "<none>";
    }

    Testing::MobileBackendWorld world;
};

}  // namespace

TEST_F(AnalyticsEventsTest, LevelTimesFallIntoTheirBuckets) {
    struct Case {
        int seconds;
        const char* label;
    };
    // Each label is the lower bound of its bucket, and the bound belongs to the bucket: 4 gives
    // "0s" but 5 gives "5s". 59 still falls under "45s", and 419, one second short of seven
    // minutes, under "5m". The last bucket has no upper end, so 1800 and 99999 share "30m". A
    // negative time gets "0" without a unit, which keeps it apart from a real "0s".
    for (const Case& c : {Case{-1, "0"}, {0, "0s"}, {4, "0s"}, {5, "5s"}, {59, "45s"}, {60, "1m"}, {419, "5m"},
                          {1799, "25m"}, {1800, "30m"}, {99999, "30m"}})
        EXPECT_EQ(AnalyticsController::LevelTimeBucket(c.seconds), c.label) << c.seconds;
}

TEST_F(AnalyticsEventsTest, WordEventsCarryTheWordOnlyWhenThereIsOne) {
    AnalyticsController::TrackWordComplete("", 30, 1, 2, EAnalyticsFlags::AppMetrica);
    EXPECT_EQ(Names(EAnalyticsEvent::WordComplete),
              (std::vector<std::string>{"is_last_word", "left_words", "tries_count", "level_time"}));
    EXPECT_EQ(Text(EAnalyticsEvent::WordComplete, "is_last_word"), "True");
    AnalyticsController::TrackWordTry("дом", 12, 3, 5, false, true, EAnalyticsFlags::AppMetrica);
    EXPECT_EQ(Names(EAnalyticsEvent::WordTry),
              (std::vector<std::string>{"letters_count", "is_last_word", "left_words", "tries_count", "level_time",
                                        "is_trash_or_splash", "is_dublicate"}));
    // The word has three letters but takes six bytes in UTF-8, so 3 shows that letters are counted
    // and not bytes.
    EXPECT_EQ(Text(EAnalyticsEvent::WordTry, "letters_count"), "3");
}

TEST_F(AnalyticsEventsTest, AdvertisingResultsCountEveryResultOverTheLifetime) {
    // The event carries the count with its own show included, so the first pass reads 1 and the
    // second 2. A skipped ad counts too.
    for (const int expected : {1, 2}) {
        AnalyticsController::TrackInterstitialComplete(EAdsShownResult::Skipped, GameEventProviders);
        EXPECT_EQ(Text(EAnalyticsEvent::InterstitialComplete, "ads_inter_number"), std::to_string(expected));
    }
    EXPECT_EQ(Names(EAnalyticsEvent::InterstitialComplete),
              (std::vector<std::string>{"result", "session_number", "session_number_day", "ads_inter_number"}));
    EXPECT_EQ(Text(EAnalyticsEvent::InterstitialComplete, "result"), "Skipped");
    AnalyticsController::TrackRewardedComplete(EAdsShownResult::Shown, GameEventProviders);
    // Two interstitials came before, yet this is 1: the two kinds of advertisement have separate
    // counters.
    EXPECT_EQ(Text(EAnalyticsEvent::RewardedComplete, "ads_rewarded_number"), "1");
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::ads_inter_number), 2);
    EXPECT_EQ(Last(EAnalyticsEvent::RewardedComplete).mask, GameEventProviders);
}

TEST_F(AnalyticsEventsTest, TaskAndOfferEventsCarryTheirParameters) {
    AnalyticsController::TrackAchievementComplete(EAchievementTaskItem::finish_n_levels, 25, "chest_3", 2,
                                                  SocialEventProviders);
    EXPECT_EQ(Names(EAnalyticsEvent::AchievementComplete),
              (std::vector<std::string>{"item_id", "step", "count", "reward_id", "session_number"}));
    const AnyValue* count = Rec::Param(Last(EAnalyticsEvent::AchievementComplete), "count");
    // The count went in as the integer 25. std::get throws for any other stored type, so this also
    // proves that it was turned into text.
    EXPECT_EQ(std::get<std::string>(*count), "25");  // a decimal text

    // The claim reports the sessions since the task was completed: the current session 7 less the
    // completion session 4 gives the 3 expected below.
    AnalyticsController::AdditionallyData().SetSessionNumber(7);
    DailyTaskItem task(std::make_shared<AchievementTaskModel>("d1", "collect_n_words", "daily", "g", "10", "r1", true),
                       nullptr, EGameAction::WordCompleted);
    // The reward set here is the one reported, not the "r1" given to the task model.
    task.SetReward("daily_chest");
    task.SetSessionComplete(4);
    AnalyticsController::TrackDailyTaskClaim(task, EAnalyticsFlags::AppMetrica);
    EXPECT_EQ(Text(EAnalyticsEvent::DailyTaskClaim, "item_id"), "collect_n_words");
    EXPECT_EQ(Text(EAnalyticsEvent::DailyTaskClaim, "reward_id"), "daily_chest");
    EXPECT_EQ(Text(EAnalyticsEvent::DailyTaskClaim, "sessions_before_claim_reward"), "3");

    // Without an action the event goes out with no parameters at all, rather than with an empty
    // action_type.
    AnalyticsController::TrackSaleNoAdsOpened(std::nullopt, EAnalyticsFlags::AppMetrica);
    EXPECT_TRUE(Names(EAnalyticsEvent::SaleNoAdsOpened).empty());
    AnalyticsController::TrackSaleNoAdsPurchase(EGameAction::Level_End, GameEventProviders);
    EXPECT_EQ(Text(EAnalyticsEvent::SaleNoAdsPurchase, "action_type"), "Level_End");
    AnalyticsController::TrackNotificationRequestResult(true, EAnalyticsFlags::AppMetrica);
    // Read with std::get because Text() would give the same "True" for a real boolean.
    EXPECT_EQ(std::get<std::string>(*Rec::Param(Last(EAnalyticsEvent::NotificationRequestResult), "result")), "True");
}

TEST_F(AnalyticsEventsTest, TheFirstSessionReportsZeroAndTheEventsAfterItOne) {
    AnalyticsController::Initialize();
    AnalyticsController::TrackSessionStart(EAnalyticsFlags::ALL);
    EXPECT_EQ(Text(EAnalyticsEvent::SessionStart, "session_number"), "0");
    // The order matters: the start event is tracked first and reports 0, then the SessionStart
    // action is logged, and the launch tracked after it reports 1.
    GameEventsManager::LogActionHandler(EGameAction::SessionStart);
    AnalyticsController::TrackAppLaunch(EAnalyticsFlags::ALL);
    EXPECT_EQ(Text(EAnalyticsEvent::AppLaunch, "session_number"), "1");
    // The number within the day is separate from the lifetime number and is still 0 here.
    EXPECT_EQ(AnalyticsController::AdditionallyData().SessionNumberPerDay(), 0);
}

TEST_F(AnalyticsEventsTest, AReturnFromTheBackgroundTracksALaunch) {
    AnalyticsController::Initialize();
    engine::Engine::SendApplicationPause(true);
    // Going to the background must not count as a launch. Without this check, a launch sent at the
    // pause instead of the return would pass the test.
    EXPECT_EQ(world.analytics.Last(EAnalyticsEvent::AppLaunch), nullptr);
    engine::Engine::SendApplicationPause(false);
    EXPECT_NE(world.analytics.Last(EAnalyticsEvent::AppLaunch), nullptr);
}
