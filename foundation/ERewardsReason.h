/*
 * Defines the numbered reasons and, through the macro, their text conversions, which read the
 * table returned by EnumTable.
 */
#pragma once
// Reasons of a coin or reward change, sent to analytics by member name.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor {

// The one-byte underlying type limits values to 0 through 255.
enum class ERewardsReason : uint8_t {
    // A value-initialized reason, ERewardsReason{}, is DEFAULT and not NONE, so code testing for
    // NONE does not catch it.
    DEFAULT = 0,
    NONE = 1,
    DEV = 2,
    APP_FB_LOGIN = 3,
    APP_FB_LIKE = 4,
    APP_INITIALIZE = 5,
    GAME_LUCKY_WHEEL_COINS = 6,
    GAME_LUCKY_WHEEL_CHEST = 7,
    GAME_LUCKY_WHEEL = 8,
    APP_DAILY7_CHEST = 9,
    APP_BONUS_CHEST = 10,
    APP_SHOP_ADS = 11,
    APP_SHOP_ITEM = 12,
    GAME_HINT_USE = 13,
    GAME_HINT_BUY = 14,
    GAME_HINT_ADS = 15,
    GAME_LEVEL_WORD_NORMAL = 16,
    GAME_LEVEL_WORD_SPLASH = 17,
    GAME_LEVEL_WORDS_STREAK = 18,
    GAME_ACHIEVEMENT = 19,
    GAME_DAILY_TASK = 20,
    GAME_EXTRA_WORDS = 21,
    GAME_SCREEN_SHARING = 22,
    GAME_WEEKLY_PHRASE_COMPLETE = 23,
    GAME_LEVEL_COMPLETE = 24,
    GAME_LEVELS_CHESTS = 25,
    GAME_LEVEL_COMPLETE_X2_ADS = 26,
    GAME_LEVEL_SPECIAL_FAILURE = 27,
    GAME_KEYS_AND_CHESTS = 28,
    GAME_CLOTHES_COMPLETE = 29,
    GAME_LEADERBOARD_REWARD = 30,
    SUBSCRIPTION_DAILY_REWARD = 31,
    LOCATION_UPGRADE = 32,
};

// TryParse leaves its output untouched when the text matches no entry.
VANTOR_ENUM_NAMES(ERewardsReason)

}  // namespace Vantor
