/*
 * Defines vibration modes in one byte, with None as the zero-initialized value, and declares their
 * conversions.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

enum class EVibrationMode : uint8_t {
    None = 0,
    Light = 1,
    Medium = 2,
    Heavy = 3,
    Success = 4,
    Warning = 5,
    Error = 6,
    Selection = 7,
};

VANTOR_ENUM_NAMES(EVibrationMode)

}  // namespace Vantor
