#pragma once
// The game's scenes by build index.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor {

enum class EScene : int32_t {
    NONE = -1,
    LOADING = 0,
    EMPTY = 1,
    MENU = 10,
    MAP = 11,
    GAMEPLAY = 22,
};

VANTOR_ENUM_NAMES(EScene)

}  // namespace Vantor
