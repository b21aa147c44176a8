#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Store {

// The page a caller asks the shop to open on.
enum class EShopPage : uint8_t {
    Coins = 0,
};

VANTOR_ENUM_NAMES(EShopPage)

}  // namespace Vantor::Store
