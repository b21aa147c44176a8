#pragma once
// Where the player is, as the game state flags answer it.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor {

enum class EGameState : int32_t {
    None = 0,
    Menu = 1,
    Game = 2,
    Scene_Map = 3,
    Popup = 4,
    Narrative = 5,
    Letter_Select = 6,
};

VANTOR_ENUM_NAMES(EGameState)

}  // namespace Vantor
