#pragma once
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor::Words {

// Kind of location, and of the levels manager that owns it.
enum class ELocationType : int32_t {
    None = 0,
    Simple = 1,
    FreeGame = 3,
};

VANTOR_ENUM_NAMES(ELocationType)

}  // namespace Vantor::Words
