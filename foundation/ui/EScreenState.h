#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::UI {

// Show/hide state of a window or a widget.
enum class EScreenState : uint8_t {
    NONE = 0,
    CLOSE = 1,
    CLOSING = 2,
    OPEN = 3,
    OPENING = 4,
};

VANTOR_ENUM_NAMES(EScreenState)

}  // namespace Vantor::UI
