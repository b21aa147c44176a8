#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Screens::Subscriptions {

// How often a subscription placement may fire.
enum class ESubscriptionPeriod : uint8_t {
    ONCE = 0,
    DAY = 1,
    SESSION = 2,
    EVERY_TIME = 3,
};

VANTOR_ENUM_NAMES(ESubscriptionPeriod)

}  // namespace Vantor::Screens::Subscriptions
