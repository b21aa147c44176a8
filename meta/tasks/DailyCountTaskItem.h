#pragma once
// A daily task that counts the integer an action carries (coins bought or spent).
#include "meta/tasks/DailyTaskItem.h"

namespace Vantor {

class DailyCountTaskItem : public DailyTaskItem {
public:
    using DailyTaskItem::DailyTaskItem;

    EAchievementTaskType TaskType() const override { return EAchievementTaskType::DAILY_COUNT; }
    using ITaskItem::IncCount;
    void IncCount(const std::any& data) override;
};

using DailyCountTaskItemPtr = std::shared_ptr<DailyCountTaskItem>;

}  // namespace Vantor
