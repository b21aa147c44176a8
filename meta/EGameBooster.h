#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// Boosters that stay active while a subscription is.
enum class EGameBooster : int {
    NONE = 0,
    NO_ADS = 2,
    LUCKY_WHEEL_COINS = 101,
    LUCKY_WHEEL_ENERGY = 102,
};

VANTOR_ENUM_NAMES(EGameBooster)

}  // namespace Vantor
