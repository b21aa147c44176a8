#pragma once
// One tracking call per analytics event: builds the event's parameters (with the game's common
// values) and hands it to the analytics manager with the caller's provider mask.
//   AnalyticsController::Initialize();  // once, at start-up
//   AnalyticsController::TrackUsedShuffle(EAnalyticsFlags::AppMetrica);
//   AnalyticsController::TrackLevelStart(level, mask);
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "foundation/AnyValue.h"
#include "foundation/EGameAction.h"
#include "foundation/ERewardsReason.h"
#include "foundation/ui/EScreenId.h"
#include "meta/EAchievementTaskItem.h"
#include "meta/ENarrativeAnswer.h"
#include "meta/narratives/ENarrativeType.h"
#include "puzzle/EInventoryItem.h"
#include "services/AnalyticsAdditionallyData.h"
#include "services/EAdsShownResult.h"
#include "services/ERemoteConfigKey.h"
#include "services/EAnalyticsEvent.h"
#include "services/EAnalyticsFlags.h"

namespace Vantor::Words {
class LevelItem;
using LevelItemPtr = std::shared_ptr<LevelItem>;
}  // namespace Vantor::Words

namespace Vantor::Store {
class IShopItem;
}

namespace Vantor {
class ITaskItem;
}

namespace Vantor::Analytics {

class AnalyticsController {
public:
    // Hooks the session data to the application's pause and quit and to the game actions.
    static void Initialize();
    // Points foundation's analytics events (AnalyticsLinks) at the tracking calls below.
    static void LinkFoundation();

    static void TrackAppLaunch(EAnalyticsFlags mask);
    static void TrackSessionStart(EAnalyticsFlags mask);
    static void TrackRateUsClick(UI::EScreenId windowId, EAnalyticsFlags mask);
    static void TrackSendEmail(EAnalyticsFlags mask);
    static void TrackShareScreenshotAsk(bool shared, EAnalyticsFlags mask);
    static void TrackWordComplete(const std::string& word, int levelTime, int wordsLeft, int tries, EAnalyticsFlags mask);
    static void TrackWordTry(const std::string& word, int levelTime, int wordsLeft, int tries, bool isTrashOrSplash,
                             bool isDuplicate, EAnalyticsFlags mask);
    static void TrackCompleteExtraWords(int count, EAnalyticsFlags mask);
    // Raises the saved per-item use counter first; `hint_number` is the new count.
    static void TrackUsedHint(Words::EInventoryItem item, EAnalyticsFlags mask);
    static void TrackUsedShuffle(EAnalyticsFlags mask);
    static void TrackLevelStart(const Words::LevelItemPtr& level, EAnalyticsFlags mask);
    static void TrackLevelComplete(const Words::LevelItemPtr& level, int seconds, EAnalyticsFlags mask);
    static void TrackCoinsIncrease(int coins, ERewardsReason reason, EAnalyticsFlags mask);
    static void TrackCoinsDecrease(int coins, ERewardsReason reason, EAnalyticsFlags mask);
    static void TrackChestOpening(UI::EScreenId windowId, const std::string& rewardId, EAnalyticsFlags mask);
    // `PurchaseComplete` for a completed purchase; nothing (logged) without an item.
    static void TrackPayment(const Store::IShopItem* shopItem, UI::EScreenId screenId, EAnalyticsFlags mask);
    static void TrackFirstAppLaunch(EAnalyticsFlags mask);
    static void TrackAppLaunchInDay(EAnalyticsFlags mask);
    static void TrackShareGameLink(EAnalyticsFlags mask);
    static void TrackFbLikeForCoins(int coins, EAnalyticsFlags mask);
    static void TrackFbFirstLoginSuccess(int coins, EAnalyticsFlags mask);
    // `time` is the whole seconds of `seconds`.
    static void TrackFirebaseRemoteConfigLoaded(bool success, float seconds, bool newUser, EAnalyticsFlags mask);
    // Sends `Campaign` for a new non-empty name (once per name), then selects the campaign.
    static void TrackCampaign(const std::string& name, EAnalyticsFlags mask);
    static void TrackSegment(const std::string& name, EAnalyticsFlags mask);
    static void TrackAbTestGroup(const std::string& name, EAnalyticsFlags mask);

    // Advertising. The complete events first raise the saved lifetime counter they carry.
    static void TrackInterstitialShown(EAnalyticsFlags mask);
    static void TrackInterstitialComplete(EAdsShownResult result, EAnalyticsFlags mask);
    static void TrackInterstitialShowFailed(EAnalyticsFlags mask);
    static void TrackRewardedShown(EAnalyticsFlags mask);
    static void TrackRewardedComplete(EAdsShownResult result, EAnalyticsFlags mask);
    static void TrackRewardedShowFailed(EAnalyticsFlags mask);
    static void TrackDoubleCoinsByReward(int count, EAnalyticsFlags mask);

    // Special offers; `action_type` only when an action is given.
    static void TrackSaleNoAdsOpened(std::optional<EGameAction> action, EAnalyticsFlags mask);
    static void TrackSaleNoAdsPurchase(std::optional<EGameAction> action, EAnalyticsFlags mask);

    static void TrackOpenByDynamicLink(const std::string& url, EAnalyticsFlags mask);
    // `result` is the text "True" or "False".
    static void TrackNotificationRequestResult(bool result, EAnalyticsFlags mask);

    static void TrackQuestionNarrativeResult(Narratives::ENarrativeType type, ENarrativeAnswer answer,
                                             EAnalyticsFlags mask);
    static void TrackNarrativeShown(Narratives::ENarrativeType type, EAnalyticsFlags mask);

    // Daily tasks and achievements; counts and steps travel as decimal texts.
    static void TrackDailyTaskComplete(EAchievementTaskItem item, int count, const std::string& rewardId,
                                       EAnalyticsFlags mask);
    static void TrackDailyTaskClaim(const ITaskItem& task, EAnalyticsFlags mask);
    static void TrackDailyTaskCompleteAll(EAnalyticsFlags mask);
    static void TrackAchievementClaim(const ITaskItem& task, int step, EAnalyticsFlags mask);
    static void TrackAchievementComplete(EAchievementTaskItem item, int count, const std::string& rewardId, int step,
                                         EAnalyticsFlags mask);
    static void TrackAchievementCompleteFull(EAchievementTaskItem item, EAnalyticsFlags mask);

    // Sent without parameters.
    static void TrackClearAppData(EAnalyticsFlags mask);
    static void TrackSpecialModeLifeAllRestore(EAnalyticsFlags mask);

    // Adds `location`: the index of the current location, when there is one.
    static void AddCurrentLocation(AnyValueMap& map);

    // Interstitials shown in this session.
    static int AdsInterNumberPerSession();

    // The duration label of a level's time: "0s" ... "30m".
    static std::string LevelTimeBucket(int seconds);
    // "<location index>_<level index>".
    static std::string LevelId(const Words::LevelItem& level);

    static AnalyticsAdditionallyData& AdditionallyData();

private:
    static void OnHappenedActionHandler(EGameAction action, const std::any& data);
    static void OnPauseHandler(bool paused);
    static void OnQuitHandler();
    static void OnSetRemoteParameterHandler(RemoteConfigs::ERemoteConfigKey key, const std::string& value);
};

}  // namespace Vantor::Analytics
