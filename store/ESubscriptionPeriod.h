#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::IAP {

// The billing period of a subscription plan.
enum class ESubscriptionPeriod : uint8_t {
    NotAvailable = 0,
    Day = 1,
    Week = 2,
    Month = 3,
    Year = 4,
};

VANTOR_ENUM_NAMES(ESubscriptionPeriod)

}  // namespace Vantor::IAP
