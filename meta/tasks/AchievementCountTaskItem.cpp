/*
 * Adds the integer found by IntData to the count, or 1 when there is none.
 */
#include "meta/tasks/AchievementCountTaskItem.h"

namespace Vantor {

void AchievementCountTaskItem::IncCount(const std::any& data) {
    if (const auto value = IntData(data))
        ITaskItem::IncCount(*value);
    else
        ITaskItem::IncCount(1);
}

}  // namespace Vantor
