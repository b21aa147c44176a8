#pragma once
// The saved record of one task of class T. The complete flag, the action and the param data are
// not saved: they follow from the row and the count when the task is made again.
#include <string>

#include <nlohmann/json.hpp>

#include "meta/tasks/ITaskItem.h"

namespace Vantor {

template <typename T>
struct ITaskSaveModel {
    std::string AchievementUID;
    std::string RewardUID;
    int Count = 0;
    bool Collect = false;
    int SessionComplete = 0;

    ITaskSaveModel() = default;
    explicit ITaskSaveModel(const T& task)
        : AchievementUID(task.Achievement() ? task.Achievement()->UID() : std::string()), RewardUID(task.RewardUID()),
          Count(task.CurrentCount()), Collect(task.IsCollect()), SessionComplete(task.SessionComplete()) {}
};

template <typename T>
void to_json(nlohmann::json& json, const ITaskSaveModel<T>& record) {
    json = nlohmann::json{{"achievement_uid", record.AchievementUID},
                          {"reward_uid", record.RewardUID},
                          {"count", record.Count},
                          {"collect", record.Collect},
                          {"session_complete", record.SessionComplete}};
}

// Missing keys keep their defaults; a key of the wrong kind is a parse error.
template <typename T>
void from_json(const nlohmann::json& json, ITaskSaveModel<T>& record) {
    record.AchievementUID = json.value("achievement_uid", std::string());
    record.RewardUID = json.value("reward_uid", std::string());
    record.Count = json.value("count", 0);
    record.Collect = json.value("collect", false);
    record.SessionComplete = json.value("session_complete", 0);
}

}  // namespace Vantor
