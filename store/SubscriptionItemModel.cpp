/*
 * Reads a subscription row from JSON: the common fields first, then the plan's own.
 */
#include "store/SubscriptionItemModel.h"

namespace Vantor::Store {

void SubscriptionItemModel::Read(const nlohmann::ordered_json& row) {
    ReadCommon(row);
    // A missing or null key leaves the optional as it was; a value that is not a number makes get
    // throw.
    if (const auto trial = row.find("trial_period"); trial != row.end() && !trial->is_null())
        TrialPeriod = trial->get<int>();
    // The period may come as a name or as the enum's number.
    if (const auto period = row.find("subscription_period"); period != row.end() && !period->is_null())
        SubscriptionPeriod = period->is_string()
                                 ? ParseKey<IAP::ESubscriptionPeriod>(period->get<std::string>())
                                 : static_cast<IAP::ESubscriptionPeriod>(period->get<int>());
    GameBoosters = ReadOptionalCounts<EGameBooster>(row, "boosters");
    DailyRewards = ReadOptionalCounts<Words::EInventoryItem>(row, "rewards_daily");
}

}  // namespace Vantor::Store
