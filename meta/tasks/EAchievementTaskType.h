#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// The class of a live task.
enum class EAchievementTaskType : uint8_t {
    NONE = 0,
    DAILY_DEFAULT = 1,       // DailyTaskItem
    DAILY_COUNT = 2,         // DailyCountTaskItem
    ACHIEVEMENT_DEFAULT = 3, // AchievementTaskItem
    ACHIEVEMENT_COUNT = 4,   // AchievementCountTaskItem
};

VANTOR_ENUM_NAMES(EAchievementTaskType)

}  // namespace Vantor
