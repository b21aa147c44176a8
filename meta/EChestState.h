#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// The state a chest picture is put in without animation.
enum class EChestState : uint8_t {
    CLOSE = 0,
    IDLE = 1,
    HIDE = 2,
    OPEN = 3,
};

VANTOR_ENUM_NAMES(EChestState)

}  // namespace Vantor
