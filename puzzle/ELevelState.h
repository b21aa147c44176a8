#pragma once
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor::Words {

// State of a level or of a location.
enum class ELevelState : int32_t {
    Locked = 0,
    Current = 2,
    Completed = 3,
};

VANTOR_ENUM_NAMES(ELevelState)

}  // namespace Vantor::Words
