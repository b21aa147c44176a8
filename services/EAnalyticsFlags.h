#pragma once
// One bit per analytics provider.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor::Analytics {

enum class EAnalyticsFlags : int32_t {
    NONE = 0,
    Engine = 1,
    Facebook = 2,
    AppMetrica = 4,
    AppsFlyer = 8,
    Firebase = 16,
    AdJust = 32,
    Appodeal = 64,
    ALL = -1,
};

VANTOR_ENUM_NAMES(EAnalyticsFlags)

}  // namespace Vantor::Analytics
