#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Words {

// The state of a help button.
enum class EHintState : int32_t {
    NONE = 0,
    CAN_USE = 1,
    CANNOT_USE = 2,
    LOCKED = 3,
    HAS_COUNT = 4,
    NO_COUNT = 5,
    CAN_BUY = 6,
    CANNOT_BUY = 7,
};

VANTOR_ENUM_NAMES(EHintState)

}  // namespace Vantor::Words
