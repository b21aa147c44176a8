#pragma once

#include "foundation/EnumNames.h"

#include <cstdint>

namespace Vantor::Words {

// Direction of a word on a grid: Horizontal runs along +x, Vertical along +y.
enum class EWordDirection : int32_t { Horizontal = 0, Vertical = 1 };

VANTOR_ENUM_NAMES(EWordDirection)

} // namespace Vantor::Words
