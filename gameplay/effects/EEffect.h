/*
 * Ids under which EffectsManager stores and finds its full-screen effects.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Words {

enum class EEffect : int32_t {
    NONE = 0,
    COINS_2 = 54,
    COINS_3 = 55,
};

VANTOR_ENUM_NAMES(EEffect)

}  // namespace Vantor::Words
