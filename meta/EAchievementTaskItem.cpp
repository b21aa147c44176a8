/*
 * Supplies the table that links the achievement task values to their text names. The names match
 * the spelling of the enumerators, so renaming one here changes the text under which the task is
 * known.
 */
#include "meta/EAchievementTaskItem.h"

namespace Vantor {

// The parameter has no name because its value is not used: its type alone selects this overload
// among those for other enums.
const ::Vantor::EnumNames<EAchievementTaskItem>& EnumTable(EAchievementTaskItem) {
    // A new task needs a row here as well as its enumerator, or the table will not know its name.
    // The entries are static, so they outlive the call and the table may refer to them.
    static constexpr ::Vantor::EnumNames<EAchievementTaskItem>::Entry entries[] = {
        {EAchievementTaskItem::none, "none"},
        {EAchievementTaskItem::n_levels_no_mistake, "n_levels_no_mistake"},
        {EAchievementTaskItem::finish_n_levels, "finish_n_levels"},
        {EAchievementTaskItem::finish_n_locations, "finish_n_locations"},
        {EAchievementTaskItem::collect_n_words, "collect_n_words"},
        {EAchievementTaskItem::fill_extra_word_chest, "fill_extra_word_chest"},
        {EAchievementTaskItem::collect_n_extra_words, "collect_n_extra_words"},
        {EAchievementTaskItem::use_n_boosts, "use_n_boosts"},
        {EAchievementTaskItem::use_n_random_hint, "use_n_random_hint"},
        {EAchievementTaskItem::use_n_airplane, "use_n_airplane"},
        {EAchievementTaskItem::use_n_target_hint, "use_n_target_hint"},
        {EAchievementTaskItem::spin_n_wheels, "spin_n_wheels"},
        {EAchievementTaskItem::collect_n_2_combo, "collect_n_2_combo"},
        {EAchievementTaskItem::collect_n_3_combo, "collect_n_3_combo"},
        {EAchievementTaskItem::collect_n_4_combo, "collect_n_4_combo"},
        {EAchievementTaskItem::collect_n_easy_combo, "collect_n_easy_combo"},
        {EAchievementTaskItem::collect_n_x2_combo, "collect_n_x2_combo"},
        {EAchievementTaskItem::buy_coins, "buy_coins"},
        {EAchievementTaskItem::buy_n_coins, "buy_n_coins"},
        {EAchievementTaskItem::spend_n_coins, "spend_n_coins"},
        {EAchievementTaskItem::complete_n_all_daily, "complete_n_all_daily"},
        {EAchievementTaskItem::open_game_in_n_days, "open_game_in_n_days"},
    };
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // after the function returns.
    static const ::Vantor::EnumNames<EAchievementTaskItem> table{entries};
    return table;
}

}  // namespace Vantor
