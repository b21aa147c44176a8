/*
 * Holds the text name of each analytics event and hands the table out through the EnumTable
 * overload for the enum. AnalyticsManager uses the text form of an event id both in its log lines
 * and as the name it passes to the event cores, so the strings here matter beyond debugging. The
 * rows are compile-time data, and the table over them is created when it is first asked for.
 */
#include "services/EAnalyticsEvent.h"

namespace Vantor::Analytics {

namespace {
// Follows the order of the enum, but a row's position is not always its value: SaleNoAdsOpened is
// at index 23 and has the value 24. Look names up by value, not by index. A new event needs a row
// here too, and changing a string changes the name under which the event is reported.
constexpr ::Vantor::EnumNames<EAnalyticsEvent>::Entry kNames[] = {
    {EAnalyticsEvent::FirstAppLaunch, "FirstAppLaunch"},
    {EAnalyticsEvent::AppLaunch, "AppLaunch"},
    {EAnalyticsEvent::AppLaunchInDay, "AppLaunchInDay"},
    {EAnalyticsEvent::SessionStart, "SessionStart"},
    {EAnalyticsEvent::RateUsClick, "RateUsClick"},
    {EAnalyticsEvent::SendEmail, "SendEmail"},
    {EAnalyticsEvent::ShareGameLink, "ShareGameLink"},
    {EAnalyticsEvent::ShareScreenshotAsk, "ShareScreenshotAsk"},
    {EAnalyticsEvent::WordComplete, "WordComplete"},
    {EAnalyticsEvent::WordTry, "WordTry"},
    {EAnalyticsEvent::CompleteExtraWords, "CompleteExtraWords"},
    {EAnalyticsEvent::UsedHint, "UsedHint"},
    {EAnalyticsEvent::UsedShuffle, "UsedShuffle"},
    {EAnalyticsEvent::InterstitialShown, "InterstitialShown"},
    {EAnalyticsEvent::InterstitialComplete, "InterstitialComplete"},
    {EAnalyticsEvent::InterstitialShowFailed, "InterstitialShowFailed"},
    {EAnalyticsEvent::RewardedShown, "RewardedShown"},
    {EAnalyticsEvent::RewardedComplete, "RewardedComplete"},
    {EAnalyticsEvent::RewardedShowFailed, "RewardedShowFailed"},
    {EAnalyticsEvent::LevelStart, "LevelStart"},
    {EAnalyticsEvent::LevelComplete, "LevelComplete"},
    {EAnalyticsEvent::Payment, "Payment"},
    {EAnalyticsEvent::PurchaseComplete, "PurchaseComplete"},
    {EAnalyticsEvent::SaleNoAdsOpened, "SaleNoAdsOpened"},
    {EAnalyticsEvent::SaleNoAdsPurchase, "SaleNoAdsPurchase"},
    {EAnalyticsEvent::FbLikeForCoins, "FbLikeForCoins"},
    {EAnalyticsEvent::FbFirstLoginSuccess, "FbFirstLoginSuccess"},
    {EAnalyticsEvent::OpenByDynamicLink, "OpenByDynamicLink"},
    {EAnalyticsEvent::NotificationRequestResult, "NotificationRequestResult"},
    {EAnalyticsEvent::CoinsIncrease, "CoinsIncrease"},
    {EAnalyticsEvent::CoinsDecrease, "CoinsDecrease"},
    {EAnalyticsEvent::DoubleCoinsByReward, "DoubleCoinsByReward"},
    {EAnalyticsEvent::QuestionNarrativeResult, "QuestionNarrativeResult"},
    {EAnalyticsEvent::NarrativeShown, "NarrativeShown"},
    {EAnalyticsEvent::Segment, "Segment"},
    {EAnalyticsEvent::AbTestGroup, "AbTestGroup"},
    {EAnalyticsEvent::Campaign, "Campaign"},
    {EAnalyticsEvent::FirebaseRemoteConfigLoaded, "FirebaseRemoteConfigLoaded"},
    {EAnalyticsEvent::ClearAppData, "ClearAppData"},
    {EAnalyticsEvent::DailyTaskComplete, "DailyTaskComplete"},
    {EAnalyticsEvent::DailyTaskClaim, "DailyTaskClaim"},
    {EAnalyticsEvent::DailyTaskCompleteAll, "DailyTaskCompleteAll"},
    {EAnalyticsEvent::AchievementClaim, "AchievementClaim"},
    {EAnalyticsEvent::AchievementComplete, "AchievementComplete"},
    {EAnalyticsEvent::AchievementCompleteFull, "AchievementCompleteFull"},
    {EAnalyticsEvent::ChestOpening, "ChestOpening"},
    {EAnalyticsEvent::SpecialMode_LifeAllRestore, "SpecialMode_LifeAllRestore"},
};
}  // namespace

// Overload resolution uses the enum type of the argument, so any EAnalyticsEvent value gives the
// same table.
const ::Vantor::EnumNames<EAnalyticsEvent>& EnumTable(EAnalyticsEvent) {
    // A function-local static is initialized once, on the first call, and lives until the program
    // ends, so the returned reference stays valid for callers.
    static const ::Vantor::EnumNames<EAnalyticsEvent> table{kNames};
    return table;
}

}  // namespace Vantor::Analytics
