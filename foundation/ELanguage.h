#pragma once
// Languages of the game.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor {

enum class ELanguage : int32_t {
    None = 0,
    Russian = 1,
    English = 2,
};

VANTOR_ENUM_NAMES(ELanguage)

}  // namespace Vantor
