#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "foundation/EnumNames.h"

namespace Vantor::Words {

// The level's table style: selects both the grid and the game mode.
enum class ELevelType : int32_t {
    None = 0,
    Plain = 1,
    Cross = 2,
    SpecialItems = 3,
    SpecialScore = 4,
    SpecialFood = 5,
};

VANTOR_ENUM_NAMES(ELevelType)

// The form used in level files: "PLAIN", "CROSS", "SPECIAL_ITEMS", ...; None is the empty text.
std::string LevelTypeFileName(ELevelType value);
// A level-file form, a member name (either ignoring case) or a number.
bool TryParseLevelType(std::string_view text, ELevelType& out);

}  // namespace Vantor::Words
