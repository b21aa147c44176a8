#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Words {

// The kinds of items a grid cell can carry.
enum class ECellItemId : int8_t {
    PRESENT_BOX = 1,
    BUMBLEBEE = 2,
    FOOD = 21,
    FOOD_BAD = 22,
};

VANTOR_ENUM_NAMES(ECellItemId)

}  // namespace Vantor::Words
