/*
 * Turns a remote plan row into the plan the shop uses, and works out a price per day so that plans
 * of different lengths can be compared.
 */
#include "store/SubscriptionItem.h"

namespace Vantor::Store {

void SubscriptionItem::SetShopItemInfo(const SubscriptionItemModel& model, bool withProductIds) {
    BaseShopItem<SubscriptionItemModel>::SetShopItemInfo(model, withProductIds);
    SetProductType(sdk::store::ProductType::Subscription);
    // A row without a trial resets it to 0, while missing rewards, boosters or period keep their
    // earlier values. A list that is present replaces the old one, even when empty.
    _trialPeriod = model.TrialPeriod.value_or(0);
    if (model.DailyRewards) {
        _dailyRewards.clear();
        for (const auto& [item, count] : *model.DailyRewards) _dailyRewards.emplace_back(item, count);
    }
    if (model.GameBoosters) {
        _boosters.clear();
        for (const auto& [booster, count] : *model.GameBoosters) _boosters.emplace_back(booster, count);
    }
    if (model.SubscriptionPeriod) _subscriptionPeriod = *model.SubscriptionPeriod;
}

// A weekly price of 7 gives 1 per day; months count as 30 days and years as 365.
float SubscriptionItem::GetPriceNumberByPeriod() const {
    const float price = GetPriceNumber();
    switch (_subscriptionPeriod) {
        case IAP::ESubscriptionPeriod::Week: return price / 7;
        case IAP::ESubscriptionPeriod::Month: return price / 30;
        case IAP::ESubscriptionPeriod::Year: return price / 365;
        default: return price;
    }
}

}  // namespace Vantor::Store
