#pragma once
// One tracking call per analytics event: builds the event's parameters (with the game's common
// values) and hands it to the analytics manager with the caller's provider mask.
#include <any>
#include <memory>
#include <string>

#include "foundation/AnyValue.h"
#include "foundation/EGameAction.h"
#include "foundation/ERewardsReason.h"
#include "foundation/ui/EScreenId.h"
#include "puzzle/EInventoryItem.h"
#include "services/AnalyticsAdditionallyData.h"
#include "services/EAnalyticsEvent.h"
#include "services/EAnalyticsFlags.h"

namespace Vantor::Words {
class LevelItem;
using LevelItemPtr = std::shared_ptr<LevelItem>;
}  // namespace Vantor::Words

namespace Vantor::Store {
class IShopItem;
}

namespace Vantor::Analytics {

class AnalyticsController {
public:
    // Hooks the session data to the application's pause and quit and to the game actions.
    static void Initialize();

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
};

}  // namespace Vantor::Analytics
