#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// How an advertisement ended for the player.
enum class EAdsShownResult : int {
    Unknown = 0,
    Shown = 1,
    Skipped = 2,
    Failed = 3,
};

VANTOR_ENUM_NAMES(EAdsShownResult)

}  // namespace Vantor
