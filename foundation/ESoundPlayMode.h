/*
 * Defines two play modes, with ONE as the zero-initialized value.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

enum class ESoundPlayMode : uint8_t {
    ONE = 0,
    LOOP = 1,
};

VANTOR_ENUM_NAMES(ESoundPlayMode)

}  // namespace Vantor
