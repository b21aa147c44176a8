/*
 * Gives the rest of the game one typed getter per remote value, so callers need neither the key
 * nor the default. A getter passes its key and the zero of its type (0, false or empty text) to
 * RemoteConfigController::GetValue and returns the result. Amounts of coins take a detour through
 * NotBelowZero, which raises a negative number to 0. Nothing is cached here and no getter looks at
 * another, so two calls may differ when new values arrive in between, and related settings have to
 * be combined by the caller.
 */
#include "services/RemoteConfigValues.h"

#include "engine/core/Debug.h"
#include "services/RemoteConfigController.h"

namespace Vantor::RemoteConfigs {

namespace {

// Coins paid or asked for are never negative: a value below 0 counts as 0.
int NotBelowZero(ERemoteConfigKey key) {
    // With 0 as the default, a key without a value passes the test below and is returned without a
    // warning.
    const int value = RemoteConfigController::GetValue<int>(key, 0);
    if (value >= 0) return value;
    // A stored -50 logs the key with -50 and returns 0, while a stored 0 returns 0 silently. The
    // corrected number is not written back, so each later read of the same key logs again; read
    // the value once when it is needed in a loop.
    engine::Debug::LogWarningFormat("RemoteConfigValues -> {0} -> value = '{1}' is below 0, 0 is used", ToString(key),
                                    value);
    return 0;
}

}  // namespace

// Read without the floor at 0: a negative number reaches the caller unchanged. This holds for the
// other int getters that call GetValue directly, so a caller that counts or compares with them has
// to cope with values below 0.
int RemoteConfigValues::ads_interstitial_distance_levels() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::ads_interstitial_distance_levels, 0);
}

// The amount is read at the moment of the call. Code that both shows and pays it should keep one
// result, or the two numbers can differ after an update.
int RemoteConfigValues::start_coins_count() {
    return NotBelowZero(ERemoteConfigKey::start_coins_count);
}

int RemoteConfigValues::coins_for_fb_login() {
    return NotBelowZero(ERemoteConfigKey::coins_for_fb_login);
}

int RemoteConfigValues::coins_for_fb_like_page() {
    return NotBelowZero(ERemoteConfigKey::coins_for_fb_like_page);
}

int RemoteConfigValues::coins_for_splash_word() {
    return NotBelowZero(ERemoteConfigKey::coins_for_splash_word);
}

int RemoteConfigValues::coins_for_solve_word() {
    return NotBelowZero(ERemoteConfigKey::coins_for_solve_word);
}

// The level comes back as text, not as a number, as with the other getters ending in min_level.
// The caller has to parse it and decide what an empty text means, since that is the default here.
std::string RemoteConfigValues::ads_double_coins_min_level() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::ads_double_coins_min_level, std::string());
}

std::string RemoteConfigValues::ads_interstitial_min_level() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::ads_interstitial_min_level, std::string());
}

std::string RemoteConfigValues::segment_name() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::segment_name, std::string());
}

std::string RemoteConfigValues::ab_test_group_name() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::ab_test_group_name, std::string());
}

// The stored text is returned unparsed and by value. Each call yields its own string, so keep it
// in a variable before taking a view or pointer into it; one taken from the temporary would dangle
// after the statement.
std::string RemoteConfigValues::shop_items() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::shop_items, std::string());
}

std::string RemoteConfigValues::mail_support() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::mail_support, std::string());
}

std::string RemoteConfigValues::campaigns() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::campaigns, std::string());
}

std::string RemoteConfigValues::inventory_items() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::inventory_items, std::string());
}

// A coin amount, so it goes through the floor although its neighbours here do not.
int RemoteConfigValues::coins_for_share_screen() {
    return NotBelowZero(ERemoteConfigKey::coins_for_share_screen);
}

// No unit and no range are applied to the delay. A result of 0 may be the default or a number set
// on purpose, and the caller cannot tell the two apart.
int RemoteConfigValues::finish_continue_button_delay() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::finish_continue_button_delay, 0);
}

std::string RemoteConfigValues::achievements_min_level() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::achievements_min_level, std::string());
}

std::string RemoteConfigValues::extra_words_reward_id() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::extra_words_reward_id, std::string());
}

std::string RemoteConfigValues::locations_balance() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::locations_balance, std::string());
}

// By the rule of BoolFromString only the word true, in any case, turns a switch on: " TRUE " reads
// as true, but "1" and "yes" read as false.
bool RemoteConfigValues::ads_banner_enable() {
    return RemoteConfigController::GetValue<bool>(ERemoteConfigKey::ads_banner_enable, false);
}

std::string RemoteConfigValues::notifications_days() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::notifications_days, std::string());
}

std::string RemoteConfigValues::lucky_wheel_items() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::lucky_wheel_items, std::string());
}

int RemoteConfigValues::hint_tovin_idle_delay() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::hint_tovin_idle_delay, 0);
}

std::string RemoteConfigValues::daily_reward_items() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::daily_reward_items, std::string());
}

std::string RemoteConfigValues::daily_reward_min_level() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::daily_reward_min_level, std::string());
}

// The floor matters for a price as much as for a reward: subtracting a price of -20 would add 20
// coins to the balance. A price of 0 is still possible, also when no value is stored.
int RemoteConfigValues::special_levels_live_coin_price() {
    return NotBelowZero(ERemoteConfigKey::special_levels_live_coin_price);
}

int RemoteConfigValues::special_levels_live_timeout() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::special_levels_live_timeout, 0);
}

int RemoteConfigValues::special_levels_live_max() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::special_levels_live_max, 0);
}

int RemoteConfigValues::special_levels_for_unlock() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::special_levels_for_unlock, 0);
}

// The result can be 0 or negative, so a caller that divides by the group size or steps through
// levels with it must check it first.
int RemoteConfigValues::special_levels_in_unlock_group() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::special_levels_in_unlock_group, 0);
}

// The key begins with shop_offer while the getter begins with special_offer. Look for the value
// under the key's spelling, and keep this pairing in mind when renaming either of them.
int RemoteConfigValues::special_offer_disable_banner_levels_completed_number_for_show() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::shop_offer_disable_banner_levels_completed_number_for_show, 0);
}

int RemoteConfigValues::coins_for_game_ads() {
    return NotBelowZero(ERemoteConfigKey::coins_for_game_ads);
}

std::string RemoteConfigValues::weekly_phrases_min_level() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::weekly_phrases_min_level, std::string());
}

std::string RemoteConfigValues::leaderboard_rewards() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::leaderboard_rewards, std::string());
}

bool RemoteConfigValues::leaderboard_enable() {
    return RemoteConfigController::GetValue<bool>(ERemoteConfigKey::leaderboard_enable, false);
}

std::string RemoteConfigValues::leaderboard_min_level() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::leaderboard_min_level, std::string());
}

// Independent of leaderboard_enable and leaderboard_min_level: this can be true while the
// leaderboard as a whole is switched off, so the caller has to test all the conditions it needs.
bool RemoteConfigValues::leaderboard_friends() {
    return RemoteConfigController::GetValue<bool>(ERemoteConfigKey::leaderboard_friends, false);
}

std::string RemoteConfigValues::subscription_items() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::subscription_items, std::string());
}

std::string RemoteConfigValues::subscription_screen_places() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::subscription_screen_places, std::string());
}

std::string RemoteConfigValues::app_privacy_policy() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::app_privacy_policy, std::string());
}

std::string RemoteConfigValues::app_terms_conditions() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::app_terms_conditions, std::string());
}

std::string RemoteConfigValues::subscription_screen_items() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::subscription_screen_items, std::string());
}

// The interval, the time and the minimum of coins for the starter kit are three separate reads.
// Fetch them together when one decision uses them all, so that values from before and after an
// update are not mixed.
int RemoteConfigValues::special_offer_starter_kit_interval() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::special_offer_starter_kit_interval, 0);
}

int RemoteConfigValues::special_offer_starter_kit_time() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::special_offer_starter_kit_time, 0);
}

// A limit to compare with, neither paid nor charged, so it is read without the floor; a negative
// number stays negative.
int RemoteConfigValues::special_offer_starter_kit_min_coins() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::special_offer_starter_kit_min_coins, 0);
}

// Has a key of its own and does not fall back to ads_banner_enable when no value is stored; the
// default is false here too.
bool RemoteConfigValues::ads_banner_enable_free_game() {
    return RemoteConfigController::GetValue<bool>(ERemoteConfigKey::ads_banner_enable_free_game, false);
}

bool RemoteConfigValues::ads_interstitial_first_narrative() {
    return RemoteConfigController::GetValue<bool>(ERemoteConfigKey::ads_interstitial_first_narrative, false);
}

std::string RemoteConfigValues::ads_banner_min_level() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::ads_banner_min_level, std::string());
}

// Belongs with finish_continue_button_delay, but this one is text and that one is an int, so the
// two need different handling at the caller.
std::string RemoteConfigValues::finish_continue_button_delay_min_level() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::finish_continue_button_delay_min_level, std::string());
}

std::string RemoteConfigValues::special_zoo_params() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::special_zoo_params, std::string());
}

int RemoteConfigValues::hint_free_sleeping_delay() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::hint_free_sleeping_delay, 0);
}

int RemoteConfigValues::ads_banner_levels_count_from_startup() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::ads_banner_levels_count_from_startup, 0);
}

std::string RemoteConfigValues::levels_chests_items() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::levels_chests_items, std::string());
}

// By the rule of IntFromString a text must be a whole number, apart from white space around it: "
// 5 " reads as 5, while "5.5" or "5 levels" reads as 0.
int RemoteConfigValues::rate_us_levels_distance() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::rate_us_levels_distance, 0);
}

int RemoteConfigValues::cognition_max_current_value() {
    return RemoteConfigController::GetValue<int>(ERemoteConfigKey::cognition_max_current_value, 0);
}

std::string RemoteConfigValues::notification_request_level() {
    return RemoteConfigController::GetValue<std::string>(ERemoteConfigKey::notification_request_level, std::string());
}

bool RemoteConfigValues::facebook_menu_login() {
    return RemoteConfigController::GetValue<bool>(ERemoteConfigKey::facebook_menu_login, false);
}

bool RemoteConfigValues::facebook_settings_login() {
    return RemoteConfigController::GetValue<bool>(ERemoteConfigKey::facebook_settings_login, false);
}

// A further value needs its key in ERemoteConfigKey, a declaration in the header and a getter like
// this one. Use NotBelowZero instead of a direct read if it is an amount of coins.
bool RemoteConfigValues::facebook_settings_like() {
    return RemoteConfigController::GetValue<bool>(ERemoteConfigKey::facebook_settings_like, false);
}

}  // namespace Vantor::RemoteConfigs
