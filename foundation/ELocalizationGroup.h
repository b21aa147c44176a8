#pragma once
// Text groups; every group but Default prefixes its keys with its name and "/".
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor {

enum class ELocalizationGroup : uint8_t {
    Default = 0,
    Narrative = 1,
    Tasks = 3,
    IAP = 6,
};

VANTOR_ENUM_NAMES(ELocalizationGroup)

}  // namespace Vantor
