#pragma once
#include "foundation/EnumNames.h"

namespace Vantor {

// The game's notification ids; a list of times takes the ids from the first one on.
enum class ENotificationId : int {
    SecondDay = 100,
    HintWord = 200,
    Leaderboard_EndNear = 300,
    Leaderboard_Rewarded = 350,
    TestNotification = 7777,
};

VANTOR_ENUM_NAMES(ENotificationId)

}  // namespace Vantor
