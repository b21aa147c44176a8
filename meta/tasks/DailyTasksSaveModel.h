#pragma once
// The saved daily set: {"tasks": [record, record], "expiration_date": text, "completed_all": bool}
// under daily_tasks. The expiry is written as local time with its UTC offset,
// "2024-05-16T04:00:00.000+03:00", and reads back to the same moment.
#include "engine/core/DateTime.h"
#include "meta/tasks/DailyTaskItem.h"
#include "meta/tasks/ITaskSaveModel.h"
#include "meta/tasks/TasksSaveModel.h"

namespace Vantor {

using DailyTaskSaveModel = ITaskSaveModel<DailyTaskItem>;

class DailyTasksSaveModel : public TasksSaveModel<DailyTaskSaveModel, DailyTaskItem> {
public:
    static constexpr EPlayerPrefsKey Key = EPlayerPrefsKey::daily_tasks;

    engine::DateTime ExpirationDate = engine::DateTime::MinValue();
    bool CompletedAll = false;

    static void Save(const std::vector<DailyTaskItemPtr>& tasks, engine::DateTime expirationDate, bool completedAll);
    static std::optional<DailyTasksSaveModel> Load();

    // The saved text of a local date-time, and its reading (false for any other text).
    static std::string DateToText(engine::DateTime local);
    static bool TryParseDate(const std::string& text, engine::DateTime& local);

    void WriteExtra(nlohmann::json& json) const override;
    bool ReadExtra(const nlohmann::json& json) override;
};

}  // namespace Vantor
