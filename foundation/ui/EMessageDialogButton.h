/*
 * Numbers the four buttons of a message dialog, stored in one byte.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::UI {

enum class EMessageDialogButton : uint8_t {
    CLOSE = 0,
    OK = 1,
    CANCEL = 2,
    RETRY = 3,
};

VANTOR_ENUM_NAMES(EMessageDialogButton)

}  // namespace Vantor::UI
