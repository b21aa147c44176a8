#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// The task kinds; the names are the table's id texts, the localisation keys of task names
// and the analytics item ids.
enum class EAchievementTaskItem : int {
    none = 0,
    n_levels_no_mistake = 1,
    finish_n_levels = 2,
    finish_n_locations = 3,
    collect_n_words = 4,
    fill_extra_word_chest = 5,
    collect_n_extra_words = 6,
    use_n_boosts = 7,
    use_n_random_hint = 8,
    use_n_airplane = 9,
    use_n_target_hint = 10,
    spin_n_wheels = 11,
    collect_n_2_combo = 12,
    collect_n_3_combo = 13,
    collect_n_4_combo = 14,
    collect_n_easy_combo = 15,
    collect_n_x2_combo = 16,
    buy_coins = 17,
    buy_n_coins = 18,
    spend_n_coins = 19,
    complete_n_all_daily = 20,
    open_game_in_n_days = 21,
};

VANTOR_ENUM_NAMES(EAchievementTaskItem)

}  // namespace Vantor
