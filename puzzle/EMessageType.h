#pragma once
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor::Words {

// Kinds of user messages with a translated text each.
enum class EMessageType : int32_t {
    Undefined = 0,
    AdsError = 1,
    PurchaseError = 2,
    LockedItem = 3,
    WordAlreadySolved = 4,
    EndGame = 5,
};

VANTOR_ENUM_NAMES(EMessageType)

}  // namespace Vantor::Words
