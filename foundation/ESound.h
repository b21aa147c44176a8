/*
 * Gives sounds explicit integer ids, grouped in number bands with gaps between them, and declares
 * their name conversions. Because the ids are not contiguous, they cannot serve as array indexes
 * or be looped over by counting.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// Sound ids; the value 0 (ESound{}) stands for no sound.
enum class ESound : int {
    menu_music = 10,
    menu_music_1 = 11,
    game_music = 20,
    game_music_1 = 21,
    game_music_2 = 22,
    popup_appear = 41,
    popup_disappear = 42,
    paginator_swipe = 43,
    game_send_msg = 71,
    chest_open = 81,
    chest_rewards = 82,
    button_click = 101,
    check_box_click = 102,
    button_close_click = 111,
    button_buy_gold = 112,
    button_shuffle_click = 121,
    button_use_hint_click = 122,
    word_repeat = 201,
    word_error = 202,
    word_wrong = 203,
    word_success = 210,
    word_success1 = 211,
    word_success2 = 212,
    word_success3 = 213,
    word_success4 = 214,
    word_extra = 221,
    word_extra_not_full_open = 222,
    word_extra_chest_open = 223,
    word_extra_letter = 224,
    game_field_zoomin = 251,
    game_field_zoomout = 252,
    level_complete = 281,
    letter_select = 300,
    // The numbered variants follow their base id: letter_select_7 is 300 + 7 = 307. Inserting an
    // id inside the run would break that pattern.
    letter_select_1 = 301,
    letter_select_2 = 302,
    letter_select_3 = 303,
    letter_select_4 = 304,
    letter_select_5 = 305,
    letter_select_6 = 306,
    letter_select_7 = 307,
    letter_select_8 = 308,
    letter_select_9 = 309,
    letter_select_10 = 310,
    letter_appear_fly = 321,
    // The tick variants follow the same pattern, from 901 to 905, while the wheel result ids start
    // at 910 and leave gaps.
    wheel_tick = 900,
    wheel_tick_1 = 901,
    wheel_tick_2 = 902,
    wheel_tick_3 = 903,
    wheel_tick_4 = 904,
    wheel_tick_5 = 905,
    wheel_0coin = 910,
    wheel_1coin = 911,
    wheel_manycoins = 919,
    wheel_flask = 922,
    wheel_respin = 923,
    wheel_open_letter = 924,
    wheel_chest_coins = 926,
};

VANTOR_ENUM_NAMES(ESound)

}  // namespace Vantor
