#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Narratives {

// The narratives: they pick the screen's dedicated item, the character picture and the analytics id.
enum class ENarrativeType : int {
    Tutorial_Shuffle_First = 6,
    Tutorial_Hint_First = 7,
    Traveler_Default = 10,
    ExtraWords_First = 21,
    Info_Game_End = 55,
    Info_Ads_Inter_First = 56,
    Info_Shop_NoAds_Message = 57,
};

VANTOR_ENUM_NAMES(ENarrativeType)

}  // namespace Vantor::Narratives
