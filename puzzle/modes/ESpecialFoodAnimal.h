#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Words {

// The animal of a food level; its name forms the animal's name term and the food sprite name.
enum class ESpecialFoodAnimal : int32_t {
    NONE = 0,
    PANDA = 1,
    GIRAFFE = 2,
    FISH = 3,
    ELEPHANT = 4,
    CAT = 5,
    MONKEY = 6,
    LION = 7,
};

VANTOR_ENUM_NAMES(ESpecialFoodAnimal)

}  // namespace Vantor::Words
