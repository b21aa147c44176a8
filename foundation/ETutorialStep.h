#pragma once
// Tutorial steps, saved as ETutorialStep + the step's member name.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor {

enum class ETutorialStep : int32_t {
    None = 0,
    FirstShuffle = 1,
    FirstHint = 2,
    First_AdsInter = 3,
    First_Shop_NoAds = 4,
    First_ExtraWord = 5,
    Tovin_First = 6,
    WeeklyPhrases_First_Letter_Cell_Click = 7,
    WeeklyPhrases_First_Letter = 8,
    WeeklyPhrases_First_Screen_Show = 9,
    Game_SpecialItems = 10,
    Game_SpecialScore = 11,
    Game_SpecialFood = 12,
};

VANTOR_ENUM_NAMES(ETutorialStep)

}  // namespace Vantor
