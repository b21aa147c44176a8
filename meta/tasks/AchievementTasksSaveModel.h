/*
 * Fits the generic task save model to achievements, with one preferences key shared by writing and
 * reading.
 */
#pragma once
// The saved achievements: {"tasks": [record, ...]} under achievements_tasks.
#include "meta/tasks/AchievementTaskItem.h"
#include "meta/tasks/ITaskSaveModel.h"
#include "meta/tasks/TasksSaveModel.h"

namespace Vantor {

using AchievementTaskSaveModel = ITaskSaveModel<AchievementTaskItem>;

class AchievementTasksSaveModel : public TasksSaveModel<AchievementTaskSaveModel, AchievementTaskItem> {
public:
    // Records already stored under this key are no longer found if it changes.
    static constexpr EPlayerPrefsKey Key = EPlayerPrefsKey::achievements_tasks;

    static void Save(const std::vector<AchievementTaskItemPtr>& tasks);
    static std::optional<AchievementTasksSaveModel> Load();
};

}  // namespace Vantor
