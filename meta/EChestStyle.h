#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// The look of a chest.
enum class EChestStyle : uint8_t {
    NONE = 0,
    GOLD = 1,
};

VANTOR_ENUM_NAMES(EChestStyle)

}  // namespace Vantor
