#pragma once
// An achievement that counts the integer an action carries.
#include "meta/tasks/AchievementTaskItem.h"

namespace Vantor {

class AchievementCountTaskItem : public AchievementTaskItem {
public:
    using AchievementTaskItem::AchievementTaskItem;

    EAchievementTaskType TaskType() const override { return EAchievementTaskType::ACHIEVEMENT_COUNT; }
    using ITaskItem::IncCount;
    void IncCount(const std::any& data) override;
};

using AchievementCountTaskItemPtr = std::shared_ptr<AchievementCountTaskItem>;

}  // namespace Vantor
