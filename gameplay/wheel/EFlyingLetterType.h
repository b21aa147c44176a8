/*
 * Defines the flying letter types, numbered from 1, so zero matches none.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Words {

enum class EFlyingLetterType : int32_t {
    EXTRA = 1,
    SPLASH = 2,
    SWEET = 3,
};

VANTOR_ENUM_NAMES(EFlyingLetterType)

}  // namespace Vantor::Words
