#pragma once
// Analytics user properties of the mobile backend, sent under their member names.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor::Firebase {

enum class EFirebaseUserProperty : int32_t {
    first_language = 0,
    last_language = 1,
    dev_user = 2,
};

VANTOR_ENUM_NAMES(EFirebaseUserProperty)

}  // namespace Vantor::Firebase
