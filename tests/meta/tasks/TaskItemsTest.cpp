// Task items: which actions count, complete and claim events, rows already reached, forced
// completion, overflow and reward amounts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "meta/BalanceModel.h"
#include "meta/tasks/AchievementCountTaskItem.h"
#include "meta/tasks/AchievementTaskItem.h"
#include "meta/tasks/DailyCountTaskItem.h"
#include "meta/tasks/DailyTaskItem.h"
#include "meta/tasks/TaskRewardsItem.h"

using namespace Vantor;

namespace {

// The model takes kind, type and target as text, as a table row would hold them, so each row built
// here also passes through its conversion from text.
AchievementTaskModelPtr Row(EAchievementTaskItem kind, int count, EAchievementType type = EAchievementType::daily,
                            std::string uid = "row") {
    return std::make_shared<AchievementTaskModel>(uid, Vantor::ToString(kind), Vantor::ToString(type), "",
                                                  std::to_string(count), "pool", true);
}

// One reward row is shared by all tasks in this file. It is never changed, so the tests stay
// independent of each other.
const RewardModelPtr Reward = std::make_shared<RewardModel>("reward_a", "pool", EChestStyle::NONE);

// Counts the events a task raises.
struct Events {
    // The handlers keep a pointer to this object, so it must not be copied or moved and has to
    // live as long as the task can raise events. Whatever the task raised before this constructor
    // ran is not counted.
    explicit Events(ITaskItem& task) {
        task.onComplete.Add([this](ITaskItem*) { ++completed; });
        task.onClaim.Add([this](ITaskItem*) { ++claimed; });
    }
    int completed = 0;
    int claimed = 0;
};

}  // namespace

// A no-mistake level counts when the data is the integer 0; 1 or empty data does not. A combo must
// match its length exactly, so a combo of 3 does not count for the task about 2. Solved words
// count whatever the data holds.
TEST(TaskItemsTest, ParamDataDecidesWhichActionsCount) {
    struct Case {
        EAchievementTaskItem kind;
        EGameAction action;
        std::any data;
        bool counts;
    };
    const std::vector<Case> cases = {
        {EAchievementTaskItem::n_levels_no_mistake, EGameAction::Level_End, 0, true},
        {EAchievementTaskItem::n_levels_no_mistake, EGameAction::Level_End, 1, false},
        {EAchievementTaskItem::n_levels_no_mistake, EGameAction::Level_End, std::any(), false},
        {EAchievementTaskItem::collect_n_3_combo, EGameAction::Word_Combo, 3, true},
        {EAchievementTaskItem::collect_n_2_combo, EGameAction::Word_Combo, 3, false},
        {EAchievementTaskItem::collect_n_4_combo, EGameAction::Word_Combo, 4, true},
        {EAchievementTaskItem::collect_n_words, EGameAction::WordSolved, std::any(), true},
        {EAchievementTaskItem::collect_n_words, EGameAction::WordSolved, std::string("any"), true},
        {EAchievementTaskItem::collect_n_words, EGameAction::WordExtra, std::any(), false},
    };
    for (const auto& c : cases) {
        // The task normally listens to the action of its case, so the data alone decides. For
        // WordExtra it listens to WordSolved instead, which checks that a foreign action is
        // ignored.
        DailyTaskItem task(Row(c.kind, 10), Reward, c.action == EGameAction::WordExtra ? EGameAction::WordSolved : c.action);
        task.CheckAction(c.action, c.data);
        EXPECT_EQ(task.CurrentCount(), c.counts ? 1 : 0) << Vantor::ToString(c.kind) << " " << Vantor::ToString(c.action);
    }
}

// The same three purchases are sent to three tasks. The plain one counts purchases: 1, 2, 3. The
// count tasks add up coins, but the daily one stops at its target of 100 while the achievement
// goes on to 110.
TEST(TaskItemsTest, PlainAndCountTasksReactToTheSamePurchases) {
    DailyTaskItem plain(Row(EAchievementTaskItem::buy_coins, 100), Reward, EGameAction::BuyCoins);
    DailyCountTaskItem daily(Row(EAchievementTaskItem::buy_n_coins, 100), Reward, EGameAction::BuyCoins);
    AchievementCountTaskItem achievement(Row(EAchievementTaskItem::buy_n_coins, 100, EAchievementType::achievement),
                                         Reward, EGameAction::BuyCoins);
    Events dailyEvents(daily);
    Events achievementEvents(achievement);
    struct Step {
        int coins;
        int plain, daily, achievement;
    };
    for (const Step& step : {Step{40, 1, 40, 40}, Step{60, 2, 100, 100}, Step{10, 3, 100, 110}}) {
        // The list spells out its element type because the three objects have different classes
        // and share only the base pointer.
        for (ITaskItem* task : std::initializer_list<ITaskItem*>{&plain, &daily, &achievement})
            task->CheckAction(EGameAction::BuyCoins, step.coins);
        EXPECT_EQ(plain.CurrentCount(), step.plain);
        EXPECT_EQ(daily.CurrentCount(), step.daily);
        EXPECT_EQ(achievement.CurrentCount(), step.achievement);
    }
    EXPECT_TRUE(daily.IsComplete());
    // The purchase of 10 arrives after completion and must not raise the event again, neither for
    // the daily task that has stopped nor for the achievement that is still counting.
    EXPECT_EQ(dailyEvents.completed, 1);
    EXPECT_EQ(achievementEvents.completed, 1);

    // Later steps of a chain build on the same total, so a claim must not stop the counting: 110 +
    // 5 = 115.
    daily.SetCollect(true, false);  // a claimed achievement still counts
    achievement.SetCollect(true, false);
    achievement.CheckAction(EGameAction::BuyCoins, 5);
    EXPECT_EQ(achievement.CurrentCount(), 115);
    // Data that is not an integer counts 1.
    DailyCountTaskItem spend(Row(EAchievementTaskItem::spend_n_coins, 100), Reward, EGameAction::SpendCoins);
    // The text "60" is not converted to a number. The task falls back to counting the action
    // itself, once.
    spend.CheckAction(EGameAction::SpendCoins, std::string("60"));
    EXPECT_EQ(spend.CurrentCount(), 1);
}

// An event belongs to a change of the flag, not to a call of the setter. Setting a flag to the
// value it already has raises nothing, so a repeated call cannot pay or report twice.
TEST(TaskItemsTest, CompleteAndClaimEventsRaiseOncePerChange) {
    DailyTaskItem task(Row(EAchievementTaskItem::collect_n_words, 2), Reward, EGameAction::WordSolved);
    Events events(task);
    task.SetIsComplete(true);
    task.SetIsComplete(true);
    EXPECT_EQ(events.completed, 1);
    task.SetCollect(false, false);
    EXPECT_EQ(events.claimed, 0);
    task.SetCollect(true, false);
    task.SetCollect(true, false);
    EXPECT_EQ(events.claimed, 1);

    // The isInit forms raise nothing.
    DailyTaskItem restored(Row(EAchievementTaskItem::collect_n_words, 2), Reward, EGameAction::WordSolved);
    Events restoredEvents(restored);
    // A count of 7 is past the target of 2, so the task becomes complete, but silently. Loading a
    // save depends on this: completions of earlier runs must not be announced again.
    restored.SetCount(7, true);
    restored.SetCollect(true, true);
    EXPECT_TRUE(restored.IsComplete());
    EXPECT_TRUE(restored.IsCollect());
    EXPECT_EQ(restoredEvents.completed + restoredEvents.claimed, 0);
}

// This goes by hand through what happens to an achievement when a step is claimed: claim, clear
// the claim silently, then set the next row while the count stays.
TEST(TaskItemsTest, ANextRowThatIsAlreadyReachedCompletesAtOnce) {
    AchievementTaskItem task(Row(EAchievementTaskItem::collect_n_words, 10, EAchievementType::achievement), Reward,
                             EGameAction::WordSolved);
    Events events(task);
    task.SetCount(70, false);
    EXPECT_EQ(events.completed, 1);
    task.SetCollect(true, false);
    task.SetCollect(false, true);
    // Setting a row compares the count with the new target. 70 is past 50, so the task is complete
    // again at once and raises its second event.
    task.SetAchievement(Row(EAchievementTaskItem::collect_n_words, 50, EAchievementType::achievement));
    EXPECT_EQ(events.completed, 2);
    EXPECT_EQ(task.CurrentCount(), 70);
    // With a target of 200 the complete flag must fall back to false, without an event. The
    // progress is then 70 / 200 = 0.35.
    task.SetAchievement(Row(EAchievementTaskItem::collect_n_words, 200, EAchievementType::achievement));
    EXPECT_FALSE(task.IsComplete());
    EXPECT_EQ(events.completed, 2);
    EXPECT_FLOAT_EQ(task.CurrentProgress(), 0.35f);
}

TEST(TaskItemsTest, ProgressForceCompleteAndTasksWithoutARow) {
    DailyTaskItem task(Row(EAchievementTaskItem::collect_n_words, 5), Reward, EGameAction::WordSolved);
    EXPECT_EQ(task.RewardUID(), "reward_a");
    task.SetCount(3, false);
    EXPECT_FLOAT_EQ(task.CurrentProgress(), 0.6f);
    Events events(task);
    // Forcing lifts the count from 3 to the target of 5 and raises the normal completion event.
    // The result tells whether anything changed, so the second call returns false.
    EXPECT_TRUE(task.ForceComplete());
    EXPECT_EQ(task.CurrentCount(), 5);
    EXPECT_FLOAT_EQ(task.CurrentProgress(), 1.0f);
    EXPECT_FALSE(task.ForceComplete());
    EXPECT_EQ(events.completed, 1);

    // Without a row there is no target, so no count can complete the task, not even 1000. It
    // belongs to neither type, and its progress is 0 instead of a division by a missing target.
    DailyTaskItem orphan(nullptr, nullptr, EGameAction::WordSolved);
    orphan.IncCount(1000);
    EXPECT_FALSE(orphan.IsComplete());
    EXPECT_FALSE(orphan.ForceComplete());
    EXPECT_FALSE(orphan.IsDailyTask());
    EXPECT_FALSE(orphan.IsAchievementTask());
    EXPECT_FLOAT_EQ(orphan.CurrentProgress(), 0.0f);
}

// 2147483000 + 5000 would pass the largest 32-bit int by 4353. The count must stop at that limit,
// since a wrapped negative value would undo the progress.
TEST(TaskItemsTest, ACountNeverOverflows) {
    AchievementCountTaskItem task(Row(EAchievementTaskItem::buy_n_coins, 100, EAchievementType::achievement), Reward,
                                  EGameAction::BuyCoins);
    task.SetCount(2147483000, true);
    task.CheckAction(EGameAction::BuyCoins, 5000);
    EXPECT_EQ(task.CurrentCount(), 2147483647);
}

// The expected values fit a blend from the amount towards limit.x, with amount / limit.y as its
// weight, at most 1. For 50 and {20, 100} that is 50 + (20 - 50) * 0.5 = 35, and from 100 on it is
// 20. The last two cases give 1.5 and 2.5 and both expect 2, so halves go to the even number.
TEST(TaskRewardsItemTest, LargeAmountsAreSqueezedTowardsTheCap) {
    struct Case {
        int amount;
        engine::Vector2 limit;
        int shown;
    };
    for (const Case& c : {Case{0, {20, 100}, 0}, Case{50, {20, 100}, 35}, Case{100, {20, 100}, 20},
                          Case{500, {20, 100}, 20}, Case{1, {2, 2}, 2}, Case{5, {0, 10}, 2}})
        EXPECT_EQ(TaskRewardsItem::LimitedCount(c.amount, c.limit), c.shown) << c.amount;
}
