/*
 * Links each ERewardsReason value to its text, for use by the ToString and TryParse helpers. Both
 * scan the entries in order and stop at the first match, so values and names should stay unique.
 * The strings are written separately from the enum members, so renaming a member does not change
 * its text.
 */
#include "foundation/ERewardsReason.h"

namespace Vantor {

namespace {
// A new reason needs an entry here as well as in the enum: without one, ToString gives the number,
// so a value of 33 would print as "33", and TryParse would not know the name. Names are compared
// whole and with case, so "GAME_LUCKY_WHEEL" does not match GAME_LUCKY_WHEEL_COINS, and "dev"
// fails.
constexpr ::Vantor::EnumNames<ERewardsReason>::Entry kNames[] = {
    {ERewardsReason::DEFAULT, "DEFAULT"},
    {ERewardsReason::NONE, "NONE"},
    {ERewardsReason::DEV, "DEV"},
    {ERewardsReason::APP_FB_LOGIN, "APP_FB_LOGIN"},
    {ERewardsReason::APP_FB_LIKE, "APP_FB_LIKE"},
    {ERewardsReason::APP_INITIALIZE, "APP_INITIALIZE"},
    {ERewardsReason::GAME_LUCKY_WHEEL_COINS, "GAME_LUCKY_WHEEL_COINS"},
    {ERewardsReason::GAME_LUCKY_WHEEL_CHEST, "GAME_LUCKY_WHEEL_CHEST"},
    {ERewardsReason::GAME_LUCKY_WHEEL, "GAME_LUCKY_WHEEL"},
    {ERewardsReason::APP_DAILY7_CHEST, "APP_DAILY7_CHEST"},
    {ERewardsReason::APP_BONUS_CHEST, "APP_BONUS_CHEST"},
    {ERewardsReason::APP_SHOP_ADS, "APP_SHOP_ADS"},
    {ERewardsReason::APP_SHOP_ITEM, "APP_SHOP_ITEM"},
    {ERewardsReason::GAME_HINT_USE, "GAME_HINT_USE"},
    {ERewardsReason::GAME_HINT_BUY, "GAME_HINT_BUY"},
    {ERewardsReason::GAME_HINT_ADS, "GAME_HINT_ADS"},
    {ERewardsReason::GAME_LEVEL_WORD_NORMAL, "GAME_LEVEL_WORD_NORMAL"},
    {ERewardsReason::GAME_LEVEL_WORD_SPLASH, "GAME_LEVEL_WORD_SPLASH"},
    {ERewardsReason::GAME_LEVEL_WORDS_STREAK, "GAME_LEVEL_WORDS_STREAK"},
    {ERewardsReason::GAME_ACHIEVEMENT, "GAME_ACHIEVEMENT"},
    {ERewardsReason::GAME_DAILY_TASK, "GAME_DAILY_TASK"},
    {ERewardsReason::GAME_EXTRA_WORDS, "GAME_EXTRA_WORDS"},
    {ERewardsReason::GAME_SCREEN_SHARING, "GAME_SCREEN_SHARING"},
    {ERewardsReason::GAME_WEEKLY_PHRASE_COMPLETE, "GAME_WEEKLY_PHRASE_COMPLETE"},
    {ERewardsReason::GAME_LEVEL_COMPLETE, "GAME_LEVEL_COMPLETE"},
    {ERewardsReason::GAME_LEVELS_CHESTS, "GAME_LEVELS_CHESTS"},
    {ERewardsReason::GAME_LEVEL_COMPLETE_X2_ADS, "GAME_LEVEL_COMPLETE_X2_ADS"},
    {ERewardsReason::GAME_LEVEL_SPECIAL_FAILURE, "GAME_LEVEL_SPECIAL_FAILURE"},
    {ERewardsReason::GAME_KEYS_AND_CHESTS, "GAME_KEYS_AND_CHESTS"},
    {ERewardsReason::GAME_CLOTHES_COMPLETE, "GAME_CLOTHES_COMPLETE"},
    {ERewardsReason::GAME_LEADERBOARD_REWARD, "GAME_LEADERBOARD_REWARD"},
    {ERewardsReason::SUBSCRIPTION_DAILY_REWARD, "SUBSCRIPTION_DAILY_REWARD"},
    {ERewardsReason::LOCATION_UPGRADE, "LOCATION_UPGRADE"},
};
}  // namespace

// The unnamed argument only selects the overload by type; its value is ignored.
const ::Vantor::EnumNames<ERewardsReason>& EnumTable(ERewardsReason) {
    static const ::Vantor::EnumNames<ERewardsReason> table{kNames};
    return table;
}

}  // namespace Vantor
