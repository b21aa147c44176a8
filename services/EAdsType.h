#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// Advertisement kinds, by the mediation service's codes.
enum class EAdsType : int {
    INTERSTITIAL = 3,
    BANNER = 8,
    REWARDED_VIDEO = 128,
};

VANTOR_ENUM_NAMES(EAdsType)

}  // namespace Vantor
