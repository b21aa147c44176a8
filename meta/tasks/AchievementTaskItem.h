#pragma once
// An achievement: a chain of rows of rising targets sharing one running count, so it counts on
// while complete or claimed.
#include "meta/tasks/ITaskItem.h"

namespace Vantor {

class AchievementTaskItem : public ITaskItem {
public:
    using ITaskItem::ITaskItem;

    EAchievementTaskType TaskType() const override { return EAchievementTaskType::ACHIEVEMENT_DEFAULT; }
    bool CanIncrement(EGameAction action, const std::any& data) const override;
};

using AchievementTaskItemPtr = std::shared_ptr<AchievementTaskItem>;

}  // namespace Vantor
