#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Screens::Subscriptions {

// The moment of the game a subscription placement listens to.
enum class ESubscriptionPlace : uint8_t {
    NONE = 0,
    APP_LAUNCH = 10,
    GDPR_ACCEPT = 11,
    COINS_LESS = 51,
    LEVEL_COMPLETE = 101,
    LEVELS_COMPLETE = 102,
    ADS_INTER_SHOW = 201,
    ADS_REWARDED_SHOW = 202,
};

VANTOR_ENUM_NAMES(ESubscriptionPlace)

}  // namespace Vantor::Screens::Subscriptions
