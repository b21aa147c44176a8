/*
 * Supplies the table that pairs the task class values with their text names. The unnamed enum
 * parameter only selects the overload, and the table is built once, on the first call, then shared
 * by later calls.
 */
#include "meta/tasks/EAchievementTaskType.h"

namespace Vantor {

const ::Vantor::EnumNames<EAchievementTaskType>& EnumTable(EAchievementTaskType) {
    static constexpr ::Vantor::EnumNames<EAchievementTaskType>::Entry entries[] = {
        {EAchievementTaskType::NONE, "NONE"},
        {EAchievementTaskType::DAILY_DEFAULT, "DAILY_DEFAULT"},
        {EAchievementTaskType::DAILY_COUNT, "DAILY_COUNT"},
        {EAchievementTaskType::ACHIEVEMENT_DEFAULT, "ACHIEVEMENT_DEFAULT"},
        {EAchievementTaskType::ACHIEVEMENT_COUNT, "ACHIEVEMENT_COUNT"},
    };
    static const ::Vantor::EnumNames<EAchievementTaskType> table{entries};
    return table;
}

}  // namespace Vantor
