// Daily tasks and achievements: switching on, the daily set's expiry, chains, broken saves,
// clearing data and counts that survive a kill.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TasksWorld.h"
#include "engine/core/Clock.h"
#include "meta/tasks/DailyTasksSaveModel.h"

using namespace Vantor;
using namespace Vantor::Testing;
using engine::DateTime;
using engine::DateTimeKind;
using K = EAchievementTaskItem;
using Analytics::EAnalyticsEvent;

namespace {

// Dates in these tests fall in May 2024, so a case names just the day and time. The expected texts
// ending in +03:00 hold where local time is three hours ahead of UTC.
DateTime Local(int day, int hour, int minute = 0) { return DateTime(2024, 5, day, hour, minute, 0, 0, DateTimeKind::Local); }

// A missing key is read as "{}" and gives an empty object instead of a parse error. Broken text
// still throws. Callers that keep the result const may index only keys that exist, as nlohmann's
// const operator[] requires.
nlohmann::json Saved(EPlayerPrefsKey key) { return nlohmann::json::parse(PlayerPrefsManager::GetString(key, "{}")); }

}  // namespace

// The threshold lies between levels (2, 2) and (2, 3). Below it the lists stay empty, and from it
// on the two daily tasks exist as soon as the feature has been asked whether it is on.
TEST(AchievementsControllerTest, SwitchesOnAtTheRemoteLevelAndStaysOnThroughTheSavedFlag) {
    TasksWorld world;
    TasksWorld::CurrentLevel(2, 2);
    AchievementsController::Initialize();
    EXPECT_FALSE(AchievementsController::IsEnableAchievements());
    EXPECT_TRUE(AchievementsController::GetDailyTasks().empty());
    // While the feature is off nothing may be written, or a later run would find a daily set that
    // was drawn before the player reached the level.
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::daily_tasks));

    TasksWorld::CurrentLevel(2, 3);
    EXPECT_TRUE(AchievementsController::IsEnableAchievements());
    EXPECT_EQ(AchievementsController::GetDailyTasks().size(), 2u);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::activate_achievements));

    // A later process is on at once, whatever the current level.
    TasksWorld::CurrentLevel(1, 1);
    // The level was lowered to (1, 1) before this restart, so the level check alone would answer
    // no. What keeps the feature on is the activate_achievements flag checked above.
    TasksWorld::Restart();
    EXPECT_TRUE(AchievementsController::IsEnableAchievements());
}

// IsEnableAchievements is not called here, so the two daily tasks must appear without that query,
// once the level is high enough and a level starts.
TEST(AchievementsControllerTest, TheMapCheckOrTheNextLevelStartSwitchesOn) {
    TasksWorld world;
    TasksWorld::CurrentLevel(2, 2);
    AchievementsController::Initialize();
    TasksWorld::CurrentLevel(2, 4);
    TasksWorld::Publish(EGameAction::Level_Start);
    EXPECT_EQ(AchievementsController::GetDailyTasks().size(), 2u);
    EXPECT_EQ(TasksWorld::Daily(K::collect_n_words)->CurrentCount(), 0);  // the start itself advances nothing
}

// The weak device flag is set before Enable and outranks the level: (2, 4) is past the threshold,
// yet the feature stays off. CountRewards must still answer, with 0, when there are no tasks.
TEST(AchievementsControllerTest, AWeakDeviceNeverSwitchesOn) {
    TasksWorld world;
    AppDataManager::SetIsWeakDevice(true);
    TasksWorld::Enable();
    TasksWorld::CurrentLevel(2, 4);
    EXPECT_FALSE(AchievementsController::IsEnableAchievements());
    EXPECT_EQ(AchievementsController::CountRewards(), 0);
}

// The expiry is 04:00 on the day after the calendar date of the draw, not the next 04:00 to come.
// A set drawn on the 15th at 01:30 therefore lasts 26.5 hours, one drawn at 23:00 lasts 5, and one
// drawn at exactly 04:00 lasts 24.
TEST(AchievementsControllerTest, TheDailySetExpiresAtFourInTheMorning) {
    struct Case {
        DateTime drawn;
        DateTime expiry;
    };
    for (const Case& c : {Case{Local(15, 1, 30), Local(16, 4)}, Case{Local(15, 23), Local(16, 4)},
                          Case{Local(15, 4, 0), Local(16, 4)}}) {
        // Each case gets its own world, and its clock is set before Enable because the expiry is
        // worked out from the moment the set is drawn.
        TasksWorld world;
        world.GetClock().SetLocalNow(c.drawn);
        TasksWorld::Enable();
        EXPECT_EQ(AchievementsController::ExpirationDailyTasksDate(), c.expiry) << c.drawn.ToString();
        EXPECT_FALSE(AchievementsController::CompletedAllDaily());
        const nlohmann::json saved = Saved(EPlayerPrefsKey::daily_tasks);
        EXPECT_EQ(saved["tasks"].size(), 2u);
        EXPECT_EQ(saved["expiration_date"], "2024-05-16T04:00:00.000+03:00");
    }
}

// Expiry touches the daily set alone. Achievement counts have no end date, so the 3 words counted
// at the start must still be there after the daily count has gone back to 0.
TEST(AchievementsControllerTest, ARestartKeepsTheSetUntilItExpiresThenDrawsANewOne) {
    TasksWorld world;
    TasksWorld::Enable();
    TasksWorld::Publish(EGameAction::WordSolved, {}, 3);
    world.actions->Clear();
    TasksWorld::Restart();
    EXPECT_EQ(TasksWorld::Daily(K::collect_n_words)->CurrentCount(), 3);
    EXPECT_EQ(TasksWorld::Achievement(K::collect_n_words)->CurrentCount(), 3);
    EXPECT_EQ(world.actions->Count(EGameAction::DailyTask_Complete), 0);

    // Next morning at 04:05 the old set is replaced before any level is played.
    world.GetClock().SetLocalNow(Local(16, 4, 5));
    // The set expired at 04:00 on the 16th and the clock shows 04:05, so the restart draws a new
    // one. Its expiry follows from the new draw date: 04:00 on the 17th.
    TasksWorld::Restart();
    EXPECT_EQ(TasksWorld::Daily(K::collect_n_words)->CurrentCount(), 0);
    EXPECT_EQ(AchievementsController::ExpirationDailyTasksDate(), Local(17, 4));
    EXPECT_EQ(TasksWorld::Achievement(K::collect_n_words)->CurrentCount(), 3);

    // While the process runs the set expires silently and is renewed at the next level start.
    world.GetClock().SetLocalNow(Local(17, 5));
    // The set ran out at 04:00 on the 17th, but at 05:00 a solved word still counts in it.
    // Swapping waits for Level_Start, which puts the count back to 0 and moves the expiry to the
    // 18th.
    TasksWorld::Publish(EGameAction::WordSolved);
    EXPECT_EQ(TasksWorld::Daily(K::collect_n_words)->CurrentCount(), 1);
    TasksWorld::Publish(EGameAction::Level_Start);
    EXPECT_EQ(TasksWorld::Daily(K::collect_n_words)->CurrentCount(), 0);
    EXPECT_EQ(AchievementsController::ExpirationDailyTasksDate(), Local(18, 4));
}

// One chain of effects is followed: both daily tasks complete, that raises DailyTask_CompleteAll,
// and this in turn advances the complete_n_all_daily achievement, which one such day is enough to
// complete.
TEST(AchievementsControllerTest, CompletingBothDailyTasksCountsTowardsTheAllDailyAchievement) {
    TasksWorld world;
    TasksWorld::Enable();
    TasksWorld::Publish(EGameAction::WordSolved, {}, 5);
    EXPECT_TRUE(TasksWorld::Daily(K::collect_n_words)->IsComplete());
    EXPECT_EQ(world.actions->Count(EGameAction::DailyTask_Complete), 1);
    const auto* complete = world.analytics->Last(EAnalyticsEvent::DailyTaskComplete);
    ASSERT_TRUE(complete);
    EXPECT_EQ(TasksWorld::ParamText(*complete, "reward_id"), "daily_50");

    // The data is the number of coins spent and is added to the count: 60 of 100 is not enough,
    // and 40 more reach the target exactly.
    TasksWorld::Publish(EGameAction::SpendCoins, 60);
    EXPECT_FALSE(TasksWorld::Daily(K::spend_n_coins)->IsComplete());
    TasksWorld::Publish(EGameAction::SpendCoins, 40);
    EXPECT_TRUE(TasksWorld::Daily(K::spend_n_coins)->IsComplete());
    EXPECT_TRUE(AchievementsController::CompletedAllDaily());
    EXPECT_EQ(world.actions->Count(EGameAction::DailyTask_CompleteAll), 1);
    EXPECT_TRUE(world.analytics->Last(EAnalyticsEvent::DailyTaskCompleteAll));
    EXPECT_TRUE(TasksWorld::Achievement(K::complete_n_all_daily)->IsComplete());
    EXPECT_EQ(world.actions->Count(EGameAction::Achievement_Complete), 1);
    // The three are the two daily tasks and the all-daily achievement. The word achievement stands
    // at 5 of 10 and adds nothing.
    EXPECT_EQ(AchievementsController::CountRewards(), 3);
    EXPECT_TRUE(Saved(EPlayerPrefsKey::daily_tasks)["completed_all"].get<bool>());

    // More actions on complete daily tasks change nothing.
    TasksWorld::Publish(EGameAction::WordSolved);
    // A daily count stops once its task is complete, so the sixth word leaves it at 5 and cannot
    // raise the all-complete action a second time.
    EXPECT_EQ(TasksWorld::Daily(K::collect_n_words)->CurrentCount(), 5);
    EXPECT_EQ(world.actions->Count(EGameAction::DailyTask_CompleteAll), 1);
}

TEST(AchievementsControllerTest, ClaimingADailyTaskPublishesAndSavesIt) {
    TasksWorld world;
    TasksWorld::Enable();
    TasksWorld::Publish(EGameAction::WordSolved, {}, 5);
    DailyTaskItemPtr task = TasksWorld::Daily(K::collect_n_words);
    // The second argument is isInit. With false the claim counts as a real one and raises its
    // events; with true it would set the flag silently, as a restored save does.
    task->SetCollect(true, false);
    EXPECT_EQ(world.actions->Count(EGameAction::DailyTask_Claim), 1);
    const auto* claim = world.analytics->Last(EAnalyticsEvent::DailyTaskClaim);
    ASSERT_TRUE(claim);
    // The one reward waiting was this task. The same 5 words leave the word achievement at 5 of
    // 10, so nothing else is claimable.
    EXPECT_EQ(AchievementsController::CountRewards(), 0);
    bool savedClaimed = false;
    // The save is read without stepping a frame, so the claim has to be written at once and cannot
    // wait for the end of the frame as plain counts do. A claim lost in between could be made
    // twice.
    const nlohmann::json saved = Saved(EPlayerPrefsKey::daily_tasks);
    for (const auto& record : saved["tasks"])
        if (record["achievement_uid"] == "d_words") savedClaimed = record["collect"].get<bool>();
    EXPECT_TRUE(savedClaimed);
}

// The word chain has the steps 10, 50 and 200. Claiming a step moves the same task object to the
// next row, clears its claim and keeps its count, so the pointer taken here stays usable through
// the whole chain.
TEST(AchievementsControllerTest, AnAchievementStepsUpItsChainKeepingTheCount) {
    TasksWorld world;
    TasksWorld::Enable();
    AchievementTaskItemPtr task = TasksWorld::Achievement(K::collect_n_words);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->Achievement()->UID(), "a_words_10");  // first in table order
    TasksWorld::Publish(EGameAction::WordSolved, {}, 70);
    EXPECT_TRUE(task->IsComplete());
    world.actions->Clear();

    // Claiming the 10 step makes the 50 step complete at once.
    int countAtCompletion = -1;
    // The handler is added after the 10 step has completed, so the first completion it sees is
    // that of the 50 step. It holds a reference to the local variable, which must outlive every
    // later completion in this test.
    AchievementsController::Instance()->onComplete.Add(
        [&countAtCompletion](ITaskItem*) { countAtCompletion = AchievementsController::CountRewards(); });
    task->SetCollect(true, false);
    EXPECT_EQ(task->Achievement()->UID(), "a_words_50");
    EXPECT_TRUE(task->IsComplete());
    EXPECT_FALSE(task->IsCollect());
    EXPECT_EQ(task->RewardUID(), "achievement_100");
    // The order matters: the claim of the old step is published first, then the completion of the
    // new one. With 70 words already counted, the 50 step is reached the moment it is set.
    EXPECT_EQ(world.actions->Actions(),
              (std::vector<EGameAction>{EGameAction::Achievement_Claim, EGameAction::Achievement_Complete}));
    EXPECT_GE(countAtCompletion, 1);  // the badge refresh on the completion already sees the new step
    const auto* claim = world.analytics->Last(EAnalyticsEvent::AchievementClaim);
    ASSERT_TRUE(claim);
    // The claim reports the step that was claimed, counted from zero, although the task has
    // already moved on to the 50 step.
    EXPECT_EQ(TasksWorld::ParamText(*claim, "step"), "0");

    task->SetCollect(true, false);
    EXPECT_EQ(task->Achievement()->UID(), "a_words_200");
    EXPECT_EQ(task->CurrentCount(), 70);
    EXPECT_FALSE(task->IsComplete());
    // Claiming a step that has a successor does not report the whole chain as done. That event
    // waits for the claim of the last row.
    EXPECT_FALSE(world.analytics->Last(EAnalyticsEvent::AchievementCompleteFull));

    // The last step stays complete and claimed in the list.
    TasksWorld::Publish(EGameAction::WordSolved, {}, 130);
    task->SetCollect(true, false);
    EXPECT_TRUE(world.analytics->Last(EAnalyticsEvent::AchievementCompleteFull));
    EXPECT_TRUE(task->IsComplete());
    EXPECT_TRUE(task->IsCollect());
    EXPECT_EQ(TasksWorld::Achievement(K::collect_n_words), task);

    // The claimed last step must come back claimed, with its full count. If the flag were lost,
    // the finished chain would offer its reward again after each start.
    TasksWorld::Restart();
    AchievementTaskItemPtr restored = TasksWorld::Achievement(K::collect_n_words);
    EXPECT_EQ(restored->Achievement()->UID(), "a_words_200");
    EXPECT_EQ(restored->CurrentCount(), 200);
    EXPECT_TRUE(restored->IsCollect());
}

// A table row becomes a task only if its kind is known and a reward can be found for it. Asking
// for a kind that was left out gives an empty pointer, and the two achievements left are the word
// chain and the all-daily one.
TEST(AchievementsControllerTest, RowsThatMakeNoTaskAreLeftOut) {
    TasksWorld world;
    TasksWorld::Enable();
    // buy_n_coins has no active reward row; "none" is no task kind.
    EXPECT_FALSE(TasksWorld::Achievement(K::buy_n_coins));
    EXPECT_EQ(AchievementsController::GetAchievementTasks().size(), 2u);
    EXPECT_EQ(AchievementsController::GetTaskAction(K::none), EGameAction::None);
}

// Both saves are put in place before Enable, which is when they are read. The daily text breaks
// off in the middle and cannot be parsed, so a full set of two is drawn instead.
TEST(AchievementsControllerTest, BrokenOrStaleSavedTasksStartFromTheTable) {
    TasksWorld world;
    PlayerPrefsManager::SetString(EPlayerPrefsKey::daily_tasks, "{\"tasks\": [");
    // Of the three records one survives. "gone" names no table row, "d_words" is a daily row and
    // not an achievement, and "a_words_50" is found and keeps its count, claim flag and session
    // number.
    PlayerPrefsManager::SetString(
        EPlayerPrefsKey::achievements_tasks,
        R"({"tasks": [{"achievement_uid": "gone", "reward_uid": "x", "count": 4, "collect": false, "session_complete": 0},
                      {"achievement_uid": "d_words", "reward_uid": "daily_50", "count": 4, "collect": false, "session_complete": 0},
                      {"achievement_uid": "a_words_50", "reward_uid": "gone", "count": 7, "collect": true, "session_complete": 2}]})");
    TasksWorld::Enable();
    EXPECT_EQ(AchievementsController::GetDailyTasks().size(), 2u);
    AchievementTaskItemPtr words = TasksWorld::Achievement(K::collect_n_words);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->Achievement()->UID(), "a_words_50");
    EXPECT_EQ(words->CurrentCount(), 7);
    EXPECT_TRUE(words->IsCollect());
    // Completion follows from the count, 7 of 50, and not from the saved claim flag, which is
    // taken over as it stands.
    EXPECT_FALSE(words->IsComplete());
    EXPECT_EQ(words->SessionComplete(), 2);
    EXPECT_EQ(words->RewardUID(), "achievement_100");  // a vanished reward takes a fresh one
    EXPECT_TRUE(TasksWorld::Achievement(K::complete_n_all_daily));  // a kind without a task is appended
    EXPECT_EQ(AchievementsController::GetAchievementTasks().size(), 2u);
}

// The two words leave changed counts behind that have not been saved yet. They must be dropped, or
// the save at the end of the frame would write the deleted keys back.
TEST(AchievementsControllerTest, ClearingDataEndsTheControllerWithoutSavingAgain) {
    TasksWorld world;
    TasksWorld::Enable();
    TasksWorld::Publish(EGameAction::WordSolved, {}, 2);
    PlayerPrefsManager::DeleteAll();
    TasksWorld::Publish(EGameAction::ClearData);
    // The step runs the frame to its end, the point where a pending save would show up in the two
    // keys checked below.
    world.Step();
    EXPECT_FALSE(AchievementsController::HasInstance());
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::daily_tasks));
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::achievements_tasks));
    // The saved flag went with the other data, so the level decides again, and (1, 1) is below the
    // threshold.
    TasksWorld::CurrentLevel(1, 1);
    EXPECT_FALSE(AchievementsController::IsEnableAchievements());
}

// Two calls complete the two daily tasks, and with them the all-daily achievement. The redraw
// takes the two daily rewards away and leaves 1, completing the word achievement makes 2, and
// resetting the achievements brings the count to 0.
TEST(AchievementsControllerTest, DeveloperOperationsCompleteAndRedraw) {
    TasksWorld world;
    TasksWorld::Enable();
    AchievementsController::CompleteNextDailyTask();
    AchievementsController::CompleteNextDailyTask();
    EXPECT_TRUE(AchievementsController::CompletedAllDaily());
    AchievementsController::ResetDailyTasks();
    EXPECT_FALSE(AchievementsController::CompletedAllDaily());
    EXPECT_EQ(AchievementsController::CountRewards(), 1);  // the all-daily achievement
    AchievementsController::CompleteNextAchievementTask();
    EXPECT_EQ(AchievementsController::CountRewards(), 2);
    AchievementsController::ResetAchievementsTasks(true);
    EXPECT_EQ(AchievementsController::CountRewards(), 0);
    EXPECT_EQ(AchievementsController::GetAchievementTasks().size(), 2u);
}

// The text carries its UTC offset, so it names a moment and not just a wall clock time. 01:00 at
// +00:00 is 04:00 at +03:00 and reads back as the same local date.
TEST(AchievementsControllerTest, TheSavedExpiryReadsBackToTheSameMoment) {
    TasksWorld world;
    const DateTime expiry = Local(16, 4);
    const std::string text = DailyTasksSaveModel::DateToText(expiry);
    EXPECT_EQ(text, "2024-05-16T04:00:00.000+03:00");
    DateTime read;
    ASSERT_TRUE(DailyTasksSaveModel::TryParseDate(text, read));
    EXPECT_EQ(read, expiry);
    // Written in another time zone: the same moment in local time.
    ASSERT_TRUE(DailyTasksSaveModel::TryParseDate("2024-05-16T01:00:00.000+00:00", read));
    EXPECT_EQ(read, expiry);
    // A text is refused when it is empty, has no offset, writes the offset hour with one digit or
    // is no date at all. An unreadable date is reported by the return value, not by an exception.
    for (const char* bad : {"", "2024-05-16T04:00:00.000", "2024-05-16T04:00:00.000+3:00", "tomorrow at four o'clock"})
        EXPECT_FALSE(DailyTasksSaveModel::TryParseDate(bad, read)) << bad;
}

TEST(AchievementsControllerTest, CountsAreSavedAtTheEndOfTheFrameTheyChangedInAndSurviveAKill) {
    TasksWorld world;
    TasksWorld::Enable();
    // This frame writes whatever switching on has left to save, so the commits counted from here
    // on come from the actions below.
    world.Step();
    const int commits = world.Prefs().CommitCount();
    TasksWorld::Publish(EGameAction::WordSolved, {}, 3);   // daily 3/5, achievement 3/10
    TasksWorld::Publish(EGameAction::SpendCoins, 30);      // daily 30/100
    world.Step();
    // Four actions changed three counts, yet they share one commit, because saving waits for the
    // end of the frame. Frames without a change add none.
    EXPECT_EQ(world.Prefs().CommitCount(), commits + 1) << "one commit for the frame";
    world.Step(3);
    EXPECT_EQ(world.Prefs().CommitCount(), commits + 1) << "nothing changed since";

    // The kill comes after the commit of that frame, so the counts read back are the committed
    // ones.
    world.KillAndRestart();
    EXPECT_EQ(TasksWorld::Daily(K::collect_n_words)->CurrentCount(), 3);
    EXPECT_EQ(TasksWorld::Daily(K::spend_n_coins)->CurrentCount(), 30);
    EXPECT_EQ(TasksWorld::Achievement(K::collect_n_words)->CurrentCount(), 3);

    // An action that changes no count saves nothing.
    world.Step();
    const int quiet = world.Prefs().CommitCount();
    TasksWorld::Publish(EGameAction::Hint_LetterSelect);
    world.Step(2);
    EXPECT_EQ(world.Prefs().CommitCount(), quiet);
}
