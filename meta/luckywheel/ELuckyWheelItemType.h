#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Screens::LuckyWheel {

// What a wheel sector carries; the booster members share the value of the inventory item of the
// same name.
enum class ELuckyWheelItemType : int {
    None = 0,
    Gold = 1,
    Energy = 2,
    Respin = 3,
    Chest = 6,
    LETTER_SELECT = 15,
    LETTERS_OF_WORDS = 17,
    WORD_SELECT = 25,
};

VANTOR_ENUM_NAMES(ELuckyWheelItemType)

}  // namespace Vantor::Screens::LuckyWheel
