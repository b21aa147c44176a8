#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// The images a chest is drawn from.
enum class EChestPartItem : uint8_t {
    NONE = 0,
    COVER_OPEN = 1,
    COVER_CLOSE = 2,
    BOX = 3,
};

VANTOR_ENUM_NAMES(EChestPartItem)

}  // namespace Vantor
