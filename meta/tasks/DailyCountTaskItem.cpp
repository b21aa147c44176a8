/*
 * Adds the integer found by IntData to the count, or 1 without one.
 */
#include "meta/tasks/DailyCountTaskItem.h"

namespace Vantor {

void DailyCountTaskItem::IncCount(const std::any& data) {
    if (const auto value = IntData(data))
        ITaskItem::IncCount(*value);
    else
        ITaskItem::IncCount(1);
}

}  // namespace Vantor
