#pragma once
#include "meta/EGameBooster.h"
#include "store/ESubscriptionPeriod.h"
#include "store/IShopItemModel.h"

namespace Vantor::Store {

// A remote row of a subscription plan; adds "trial_period", "subscription_period", "boosters" and
// "rewards_daily".
class SubscriptionItemModel : public IShopItemModel {
public:
    std::optional<int> TrialPeriod;
    std::optional<IAP::ESubscriptionPeriod> SubscriptionPeriod;
    std::optional<std::vector<std::pair<EGameBooster, int>>> GameBoosters;
    std::optional<std::vector<std::pair<Words::EInventoryItem, int>>> DailyRewards;

    void Read(const nlohmann::ordered_json& row);
};

}  // namespace Vantor::Store
