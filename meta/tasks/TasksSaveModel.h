#pragma once
// A saved list of task records under one saved-data key, as JSON text {"tasks": [...], ...}.
// TRecord is the record type, TTask the task class it is written from.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/EPlayerPrefsKey.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor {

template <typename TRecord, typename TTask>
class TasksSaveModel {
public:
    std::vector<TRecord> Tasks;

    virtual ~TasksSaveModel() = default;

    // The record of one task.
    virtual TRecord CreateTask(const TTask& task) const { return TRecord(task); }
    // The model's own fields beside "tasks".
    virtual void WriteExtra(nlohmann::json&) const {}
    virtual bool ReadExtra(const nlohmann::json&) { return true; }

protected:
    // Fills the records from the tasks in list order and stores the JSON text under `key`,
    // saving the store at once.
    void SaveTasks(EPlayerPrefsKey key, const std::vector<std::shared_ptr<TTask>>& tasks) {
        Tasks.clear();
        for (const auto& task : tasks)
            if (task) Tasks.push_back(CreateTask(*task));
        nlohmann::json json = nlohmann::json::object();
        json["tasks"] = Tasks;
        WriteExtra(json);
        PlayerPrefsManager::SetString(key, json.dump(), false, true);
    }

    // The model stored under `key`; none (logged) for a missing or unreadable text.
    template <typename TModel>
    static std::optional<TModel> LoadModel(EPlayerPrefsKey key) {
        const std::string text = PlayerPrefsManager::GetString(key, std::string(), false);
        if (text.empty()) {
            GameLog::Log("TasksSaveModel -> Load -> no saved text, key = {0}", Vantor::ToString(key));
            return std::nullopt;
        }
        try {
            const nlohmann::json json = nlohmann::json::parse(text);
            if (!json.is_object()) throw std::runtime_error("not an object");
            TModel model;
            if (json.contains("tasks")) {
                for (const auto& element : json.at("tasks"))
                    if (element.is_object()) model.Tasks.push_back(element.template get<TRecord>());
            }
            if (!model.ReadExtra(json)) throw std::runtime_error("unreadable fields");
            return model;
        } catch (const std::exception& e) {
            GameLog::LogError("TasksSaveModel -> Load -> key = {0}, error = {1}", Vantor::ToString(key), e.what());
            return std::nullopt;
        }
    }

};

}  // namespace Vantor
