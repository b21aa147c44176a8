#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Narratives {

// The side the character enters from and leaves to.
enum class ENarrativeShowSide : uint8_t {
    FROM_LEFT = 0,
    FROM_RIGHT = 1,
    FROM_CENTER = 2,
};

VANTOR_ENUM_NAMES(ENarrativeShowSide)

}  // namespace Vantor::Narratives
