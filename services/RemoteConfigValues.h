#pragma once
// Typed reads of the remote configuration values; each reads the current text again, so a value
// received later is seen by the next read. The code default is the type's zero; the packed
// "Configs/RemoteConfig" asset holds the working defaults. Coins given or asked for (the start
// coins, the coin rewards, the price of a life) never read below 0: a lower value is logged and
// read as 0.
#include <string>

namespace Vantor::RemoteConfigs {

class RemoteConfigValues {
public:
    static int ads_interstitial_distance_levels();
    static int start_coins_count();
    static int coins_for_fb_login();
    static int coins_for_fb_like_page();
    static int coins_for_splash_word();
    static int coins_for_solve_word();
    static std::string ads_double_coins_min_level();
    static std::string ads_interstitial_min_level();
    static std::string segment_name();
    static std::string ab_test_group_name();
    static std::string shop_items();
    static std::string mail_support();
    static std::string campaigns();
    static std::string inventory_items();
    static int coins_for_share_screen();
    static int finish_continue_button_delay();
    static std::string achievements_min_level();
    static std::string extra_words_reward_id();
    static std::string locations_balance();
    static bool ads_banner_enable();
    static std::string notifications_days();
    static std::string lucky_wheel_items();
    static int hint_tovin_idle_delay();
    static std::string daily_reward_items();
    static std::string daily_reward_min_level();
    static int special_levels_live_coin_price();
    static int special_levels_live_timeout();
    static int special_levels_live_max();
    static int special_levels_for_unlock();
    static int special_levels_in_unlock_group();
    static int special_offer_disable_banner_levels_completed_number_for_show();
    static int coins_for_game_ads();
    static std::string weekly_phrases_min_level();
    static std::string leaderboard_rewards();
    static bool leaderboard_enable();
    static std::string leaderboard_min_level();
    static bool leaderboard_friends();
    static std::string subscription_items();
    static std::string subscription_screen_places();
    static std::string app_privacy_policy();
    static std::string app_terms_conditions();
    static std::string subscription_screen_items();
    static int special_offer_starter_kit_interval();
    static int special_offer_starter_kit_time();
    static int special_offer_starter_kit_min_coins();
    static bool ads_banner_enable_free_game();
    static bool ads_interstitial_first_narrative();
    static std::string ads_banner_min_level();
    static std::string finish_continue_button_delay_min_level();
    static std::string special_zoo_params();
    static int hint_free_sleeping_delay();
    static int ads_banner_levels_count_from_startup();
    static std::string levels_chests_items();
    static int rate_us_levels_distance();
    static int cognition_max_current_value();
    static std::string notification_request_level();
    static bool facebook_menu_login();
    static bool facebook_settings_login();
    static bool facebook_settings_like();
};

}  // namespace Vantor::RemoteConfigs
