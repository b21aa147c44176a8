#pragma once
// A daily task: it stops counting once complete.
#include "meta/tasks/ITaskItem.h"

namespace Vantor {

class DailyTaskItem : public ITaskItem {
public:
    using ITaskItem::ITaskItem;

    EAchievementTaskType TaskType() const override { return EAchievementTaskType::DAILY_DEFAULT; }

};

using DailyTaskItemPtr = std::shared_ptr<DailyTaskItem>;

}  // namespace Vantor
