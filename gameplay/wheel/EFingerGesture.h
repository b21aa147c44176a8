/*
 * Defines the tutorial finger's gestures with fixed numbers, None being zero, and their name
 * lookup.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Words {

enum class EFingerGesture : int32_t {
    None = 0,
    Click = 1,
    SwipeUpToDown = 2,
    SwipeDownToUp = 3,
};

VANTOR_ENUM_NAMES(EFingerGesture)

}  // namespace Vantor::Words
