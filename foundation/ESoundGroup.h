/*
 * Defines sound groups with widely spaced ids and declares their name conversions, so a group's
 * value is not its position.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

enum class ESoundGroup : int {
    NONE = 0,
    MUSIC = 1,
    MUSIC_MENU = 2,
    MUSIC_GAME = 3,
    POPUPS = 10,
    MESSAGES = 50,
    BUTTONS = 100,
    WORDS = 200,
    WORDS_EXTRA = 220,
    GAME_FIELD = 250,
    LETTERS = 300,
    WHEEL = 900,
};

VANTOR_ENUM_NAMES(ESoundGroup)

}  // namespace Vantor
