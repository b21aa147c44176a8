#pragma once
// Daily tasks and achievements. Every day a set of 2 daily tasks drawn from the task table renews
// at 04:00 local time; achievements are one chain per task kind, stepping to a higher target at
// each claim and keeping the count. The features switch on once the player reaches the level set
// by remote configuration (never on a weak device). Tasks count the actions of the game event bus;
// completions and claims are published on the bus, sent to analytics and saved under daily_tasks
// and achievements_tasks.
//   AchievementsController::Initialize();  // at start-up, once the levels are ready
//   if (AchievementsController::IsEnableAchievements())
//       dailyPanel->Initialize(AchievementsController::GetDailyTasks());
//   badge->SetActive(AchievementsController::HasReward());
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/EGameAction.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "meta/BalanceModel.h"
#include "meta/tasks/AchievementTaskItem.h"
#include "meta/tasks/DailyTaskItem.h"
#include "meta/tasks/EAchievementTaskType.h"
#include "meta/tasks/ITaskSaveModel.h"

namespace Vantor {

class AchievementsController : public MonoBehaviourCreatedSingleton<AchievementsController> {
public:
    static constexpr int DailyTasksCount = 2;
    static constexpr int DailyRenewHour = 4;

    ITaskItem::TaskEvent onComplete;  // after a task's completion was handled
    ITaskItem::TaskEvent onClaim;     // after a task's claim was handled

    // Loads and prepares the tasks; nothing while the features are off (it may switch them on).
    static void Initialize();
    // The tasks feature is open to the player; switches it on once the level is reached.
    static bool IsEnableAchievements();
    // Completed tasks not yet claimed, daily and achievements together.
    static int CountRewards();
    static bool HasReward();

    static const std::vector<DailyTaskItemPtr>& GetDailyTasks();
    static const std::vector<AchievementTaskItemPtr>& GetAchievementTasks();
    // The local time at which the daily set expires; the earliest date when there is none.
    static engine::DateTime ExpirationDailyTasksDate();
    static bool CompletedAllDaily();

    // Developer operations.
    static void ResetDailyTasks();
    static void CompleteNextDailyTask();
    static void ResetAchievementsTasks(bool createNew);
    static void CompleteNextAchievementTask();
    // Logs "kind: count/target" for each daily task.
    static void PrintProgress();

    // The game action that advances a task kind; None for a kind that makes no task.
    static EGameAction GetTaskAction(EAchievementTaskItem item);
    // The task class a row makes.
    static EAchievementTaskType GetTaskType(const AchievementTaskModel& row);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    virtual void SaveDailyTasks();
    virtual void SaveAchievementsTasks();
    virtual void CheckCompletedAllDaily();
    virtual void OnTaskComplete(ITaskItem* task);
    virtual void OnTaskCollect(ITaskItem* task);
    virtual void LoadDailyTasks();
    virtual void LoadAchievementsTasks();
    virtual void CreateAchievementsTasks();
    virtual void CreateNewDailyTasks();
    virtual std::vector<DailyTaskItemPtr> InitializeNewDailyTasks(int count);
    // A task of any class for the row, with its reward row (a fresh one when none); none when the
    // row makes no task.
    virtual ITaskItemPtr CreateTask(const AchievementTaskModelPtr& row, RewardModelPtr reward);
    virtual void OnHappenedActionHandler(EGameAction action, const std::any& data);

private:
    // A task of class T, or none (also when the row makes a task of another class).
    template <typename T>
    std::shared_ptr<T> CreateTaskOf(const AchievementTaskModelPtr& row, RewardModelPtr reward);
    // A task of class T restored from its record, silently.
    template <typename T>
    std::shared_ptr<T> RestoreTask(const ITaskSaveModel<T>& record);

    void InitializeTasks();
    void CheckExpirationDailyTasks();
    void SubscribeBus();
    void UnsubscribeBus();
    void OnClearData();
    // The next row of an achievement's chain after `claimed`; none at its end.
    AchievementTaskModelPtr NextChainRow(const AchievementTaskModel& claimed) const;
    // Counts changed by an action are saved once, at the end of the frame they changed in.
    template <typename List>
    bool CountAction(const List& tasks, EGameAction action, const std::any& data, const int& saves);
    void ScheduleCountsSave();
    static engine::Routine SaveCountsAtEndOfFrame(engine::Ref<AchievementsController> self);

    std::vector<DailyTaskItemPtr> _dailyTasks;
    std::vector<AchievementTaskItemPtr> _achievementTasks;
    engine::DateTime _expirationDailyTasksDate = engine::DateTime::MinValue();
    bool _completedAllDaily = false;
    bool _isEnabled = false;
    int _dailySaves = 0;         // saves of each list so far: a save during an action includes its counts
    int _achievementSaves = 0;
    bool _dailyCountsChanged = false;
    bool _achievementCountsChanged = false;
    bool _countsSaveScheduled = false;
};

}  // namespace Vantor
