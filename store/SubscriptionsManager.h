#pragma once
// The player's active subscriptions (stored by store product id) and what they grant.
#include <functional>
#include <string>
#include <vector>

namespace Vantor {

class SubscriptionsManager {
public:
    // True when an active subscription carries the no-ads booster.
    static bool HasNoAds();
    static bool HasSubscription();
    // True once any subscription was bought; never cleared by the game.
    static bool BoughtSubscription();

    static std::vector<std::string> ActiveSubscriptions();
    // Records a completed subscription purchase, then republishes the no-ads state.
    static void AddActiveSubscription(const std::string& storeProductId);
    static void RemoveActiveSubscription(const std::string& storeProductId);

    // Whether the catalogue's plan of a store product id carries the no-ads booster; set by the
    // catalogue. Without it no plan grants anything.
    static inline std::function<bool(const std::string& storeProductId)> PlanHasNoAds;

    // The saved-data entries of the stored state (kept by data clearing).
    static const std::vector<std::string>& StoredKeys();

private:
    static void BoostersChanged();
    static void SaveActive(const std::vector<std::string>& productIds);
};

}  // namespace Vantor
