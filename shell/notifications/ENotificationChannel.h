#pragma once
// The game's notification channels; a channel's id is the member's name.
#include "foundation/EnumNames.h"

namespace Vantor {

enum class ENotificationChannel : int {
    Game = 0,
    HintWord = 2,
    Leaderboard = 3,
};

VANTOR_ENUM_NAMES(ENotificationChannel)

}  // namespace Vantor
