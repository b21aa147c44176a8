/*
 * Defines the numbered ad placements and declares their name support.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// Where an advertisement is shown.
enum class EAdsPlacement : int {
    Default = 0,
    Interstitial_Default = 1,
    Interstitial_LevelEnd = 2,
    // The numbers have gaps, here from 2 to 11, so they cannot serve as positions in a list.
    Rewarded_Default = 11,
    Rewarded_LuckyWheel_Spin = 13,
    Rewarded_Game_Coins = 16,
    Rewarded_Chest_Double = 17,
    Banner_Bottom = 20,
};

VANTOR_ENUM_NAMES(EAdsPlacement)

}  // namespace Vantor
