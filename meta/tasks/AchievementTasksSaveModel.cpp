/*
 * Stores achievement tasks through a temporary model and reads them back under the same key.
 */
#include "meta/tasks/AchievementTasksSaveModel.h"

namespace Vantor {

void AchievementTasksSaveModel::Save(const std::vector<AchievementTaskItemPtr>& tasks) {
    AchievementTasksSaveModel model;
    model.SaveTasks(Key, tasks);
}

std::optional<AchievementTasksSaveModel> AchievementTasksSaveModel::Load() {
    return LoadModel<AchievementTasksSaveModel>(Key);
}

}  // namespace Vantor
