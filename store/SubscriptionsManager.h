#pragma once
// The player's active subscriptions (stored by the store product id of their plan, each with the
// UTC end of its paid period) and what they grant: boosters summed over the active plans (the
// no-ads booster among them) and daily rewards. The booster cache is built on first read, rebuilt
// after every change of the active subscriptions and at scene changes, and marked stale when the
// remote plans change.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "meta/EGameBooster.h"
#include "puzzle/EInventoryItem.h"

namespace Vantor {

class SubscriptionsManager {
public:
    struct ActiveSubscription {
        std::string storeProductId;
        std::optional<engine::DateTime> expires;  // UTC; none: active until removed
    };

    static const std::map<EGameBooster, int>& GameBoosters();
    static bool HasNoAds();
    static bool HasBooster(EGameBooster booster);
    static bool HasBoosters(EGameBooster booster, int& count);
    // force: rebuild now; else with canUpdate a stale cache is dropped; else the cache is marked stale.
    static void UpdateGameBoosters(bool canUpdate, bool force);
    // Adds the active plans' boosters to the cache and republishes the no-ads state.
    static void CheckGameBoosters();
    static std::map<Words::EInventoryItem, int> GetDailyRewards();
    // Grants the active plans' daily rewards once per local calendar day (SUBSCRIPTION_DAILY_REWARD);
    // the day of the grant (subscriptions_reward_time) commits with the goods. A clock moved back
    // grants nothing until that day has passed. True when something was granted.
    static bool CheckDailyRewards();
    static bool NeedUpdateGameBoosters() { return _needUpdateGameBoosters; }

    static bool HasSubscription();
    // True once any subscription was bought; never cleared by the game.
    static bool BoughtSubscription();

    // The subscriptions whose period has not ended (by the UTC clock).
    static std::vector<ActiveSubscription> ActiveSubscriptions();
    // Records a completed subscription purchase (a plan bought again extends from its current end),
    // then rebuilds the boosters.
    static void AddActiveSubscription(const std::string& storeProductId,
                                      std::optional<engine::DateTime> expires = std::nullopt);
    static void RemoveActiveSubscription(const std::string& storeProductId);

    // For a store product id the catalogue does not know: whether its plan carries no-ads.
    static inline std::function<bool(const std::string& storeProductId)> PlanHasNoAds;

    // The saved-data entries of the stored state (kept by data clearing).
    static const std::vector<std::string>& StoredKeys();

private:
    static void SaveActive(const std::vector<ActiveSubscription>& subscriptions);
    static void ResetCache();

    static inline std::optional<std::map<EGameBooster, int>> _gameBoosters;
    static inline bool _needUpdateGameBoosters = false;
};

}  // namespace Vantor
