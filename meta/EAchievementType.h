#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// The kind of a task row.
enum class EAchievementType : uint8_t {
    none = 0,
    daily = 1,
    achievement = 2,
    keys = 3,
};

VANTOR_ENUM_NAMES(EAchievementType)

}  // namespace Vantor
