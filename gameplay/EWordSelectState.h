#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Words {

// The result of a checked word, which picks its highlight colour.
enum class EWordSelectState : int32_t {
    NONE = 0,
    GOOD = 1,
    BAD = 2,
    DUPLICATE = 3,
    EXTRA = 4,
    SPLASH = 5,
};

VANTOR_ENUM_NAMES(EWordSelectState)

}  // namespace Vantor::Words
