#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Screens::Subscriptions {

// The subscription popup variant a screen item names.
enum class ESubscriptionScreen : uint8_t {
    None = 0,
    Subscription_3 = 3,
};

VANTOR_ENUM_NAMES(ESubscriptionScreen)

}  // namespace Vantor::Screens::Subscriptions
