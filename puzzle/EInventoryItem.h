#pragma once
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor::Words {

// Every item of the game: hints and boosters, and the rewards and shop goods that are not hints.
enum class EInventoryItem : int32_t {
    NONE = 0,
    COINS = 1,
    NO_ADS = 2,
    LETTER_NEXT = 11,
    LETTER_NEXT_ALL_CELLS = 12,
    LETTER_RANDOM = 13,
    LETTER_RANDOM_ALL_CELLS = 14,
    LETTER_SELECT = 15,
    LETTER_NEXT_SPECIAL = 16,
    LETTERS_OF_WORDS = 17,
    WORD_NEXT = 21,
    WORD_RANDOM = 22,
    WORD_SELECT = 25,
    DAILY_SPIN = 31,
    TOVIN_HINT = 61,
    SPECIAL_LIFE = 71,
    SPECIAL_GAME_ITEM = 72,
    DEV_WORD_NEXT = 101,
    DEV_WORD_RANDOM = 102,
    DEV_GAME_ITEM = 102,
};

VANTOR_ENUM_NAMES(EInventoryItem)

}  // namespace Vantor::Words
