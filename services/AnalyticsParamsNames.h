/*
 * Keeps the text keys of event parameters in one place as compile-time constants. The views point
 * at string literals, which last for the whole run, so no key needs an owner. Making a std::string
 * from one takes an explicit conversion.
 */
#pragma once
// Parameter names of the analytics events.
#include <string_view>

namespace Vantor::Analytics {

class AnalyticsParamsNames {
public:
    // The constant and its text may be worded differently, as here. Renaming a constant affects
    // only the code, while editing the text changes the key itself.
    static constexpr std::string_view LocalizationCode = "loc_code";
    static constexpr std::string_view ParamProductId = "product_id";
    static constexpr std::string_view Level = "level";
    static constexpr std::string_view Location = "location";
    static constexpr std::string_view Time = "time";
    static constexpr std::string_view ParamCurrency = "currency";
    // The key is just "money", without the count of the constant's name.
    static constexpr std::string_view ParamMoneyCount = "money";
    static constexpr std::string_view ActionType = "action_type";
    static constexpr std::string_view NewUser = "new_user";
    static constexpr std::string_view TutorialStep = "tutorial_step";
    static constexpr std::string_view Uri = "uri";
    static constexpr std::string_view Used = "used";
    static constexpr std::string_view Language = "language";
    static constexpr std::string_view Answer = "answer";
    static constexpr std::string_view Result = "result";
    static constexpr std::string_view Success = "success";
    static constexpr std::string_view Count = "count";
    static constexpr std::string_view HintNumber = "hint_number";
    static constexpr std::string_view ItemId = "item_id";
    static constexpr std::string_view ItemType = "item_type";
    static constexpr std::string_view RewardId = "reward_id";
    // A separate key from "coins_balance", so one event can carry both values without one
    // overwriting the other.
    static constexpr std::string_view Coins = "coins";
    static constexpr std::string_view CoinsBalance = "coins_balance";
    static constexpr std::string_view Step = "step";
    static constexpr std::string_view SessionNumber = "session_number";
    // The text leaves out "per", as does GameNumberPerSession with "game_number_session".
    static constexpr std::string_view SessionNumberPerDay = "session_number_day";
    static constexpr std::string_view TimeInApp = "time_in_app";
    static constexpr std::string_view GameDay = "game_day";
    static constexpr std::string_view GameNumberPerSession = "game_number_session";
    static constexpr std::string_view Word = "word";
    static constexpr std::string_view LettersCount = "letters_count";
    static constexpr std::string_view LeftWords = "left_words";
    static constexpr std::string_view IsLastWord = "is_last_word";
    static constexpr std::string_view TriesCount = "tries_count";
    static constexpr std::string_view IsTrashOrSplash = "is_trash_or_splash";
    static constexpr std::string_view IsDuplicate = "is_dublicate";
    static constexpr std::string_view LevelTime = "level_time";
    static constexpr std::string_view DayInChain = "day_in_chain";
    static constexpr std::string_view SessionsBeforeClaimReward = "sessions_before_claim_reward";
    // The constant says Id but the key says name, and the same goes for ButtonId with
    // "button_name"; search for the text when following a value from a log back to the code.
    static constexpr std::string_view WindowId = "window_name";
    static constexpr std::string_view ButtonId = "button_name";
    static constexpr std::string_view Reason = "reason";
    static constexpr std::string_view AdsInterNumber = "ads_inter_number";
    static constexpr std::string_view AdsRewardedNumber = "ads_rewarded_number";
};

}  // namespace Vantor::Analytics
