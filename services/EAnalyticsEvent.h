/*
 * Gives each reportable event a fixed number. Callers pass the id, and AnalyticsManager turns it
 * into text only when it logs or sends.
 */
#pragma once
// Analytics events; the member name is the event name every provider receives.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor::Analytics {

enum class EAnalyticsEvent : int32_t {
    FirstAppLaunch = 0,
    AppLaunch = 1,
    AppLaunchInDay = 2,
    SessionStart = 3,
    RateUsClick = 4,
    SendEmail = 5,
    ShareGameLink = 6,
    ShareScreenshotAsk = 7,
    WordComplete = 8,
    WordTry = 9,
    CompleteExtraWords = 10,
    UsedHint = 11,
    UsedShuffle = 12,
    InterstitialShown = 13,
    InterstitialComplete = 14,
    InterstitialShowFailed = 15,
    RewardedShown = 16,
    RewardedComplete = 17,
    RewardedShowFailed = 18,
    LevelStart = 19,
    LevelComplete = 20,
    // AnalyticsManager::Send checks for this id and takes such a call to the purchase cores
    // instead of the event cores.
    Payment = 21,
    PurchaseComplete = 22,
    // 23 is skipped. Because the values are written out, adding or removing a member leaves the
    // numbers of the others unchanged.
    SaleNoAdsOpened = 24,
    SaleNoAdsPurchase = 25,
    FbLikeForCoins = 26,
    FbFirstLoginSuccess = 27,
    OpenByDynamicLink = 28,
    NotificationRequestResult = 29,
    CoinsIncrease = 30,
    CoinsDecrease = 31,
    DoubleCoinsByReward = 32,
    QuestionNarrativeResult = 33,
    NarrativeShown = 34,
    Segment = 35,
    AbTestGroup = 36,
    Campaign = 37,
    FirebaseRemoteConfigLoaded = 38,
    ClearAppData = 39,
    DailyTaskComplete = 40,
    DailyTaskClaim = 41,
    DailyTaskCompleteAll = 42,
    AchievementClaim = 43,
    AchievementComplete = 44,
    AchievementCompleteFull = 45,
    ChestOpening = 46,
    SpecialMode_LifeAllRestore = 47,
};

VANTOR_ENUM_NAMES(EAnalyticsEvent)

}  // namespace Vantor::Analytics
