#pragma once
// A subscription plan: boosters active while the subscription is, daily rewards, a free trial and
// the billing period.
#include <vector>

#include "meta/GameBoosterItem.h"
#include "store/BaseShopItem.h"
#include "store/ESubscriptionPeriod.h"
#include "store/SubscriptionItemModel.h"

namespace Vantor::Store {

class SubscriptionItem : public BaseShopItem<SubscriptionItemModel> {
public:
    SubscriptionItem() { SetProductType(sdk::store::ProductType::Subscription); }

    void SetShopItemInfo(const SubscriptionItemModel& model, bool withProductIds) override;

    virtual const std::vector<RewardItem>& DailyRewards() const { return _dailyRewards; }
    virtual const std::vector<GameBoosterItem>& Boosters() const { return _boosters; }
    virtual bool HasTrial() const { return TrialPeriod() > 0; }
    virtual int TrialPeriod() const { return _trialPeriod; }
    virtual IAP::ESubscriptionPeriod SubscriptionPeriod() const { return _subscriptionPeriod; }
    // The price number per day of the period (Day and NotAvailable: the price itself).
    virtual float GetPriceNumberByPeriod() const;

    void SetDailyRewards(std::vector<RewardItem> rewards) { _dailyRewards = std::move(rewards); }
    void SetBoosters(std::vector<GameBoosterItem> boosters) { _boosters = std::move(boosters); }
    void SetTrialPeriod(int days) { _trialPeriod = days; }
    void SetSubscriptionPeriod(IAP::ESubscriptionPeriod period) { _subscriptionPeriod = period; }

private:
    std::vector<RewardItem> _dailyRewards;
    std::vector<GameBoosterItem> _boosters;
    int _trialPeriod = 0;
    IAP::ESubscriptionPeriod _subscriptionPeriod = IAP::ESubscriptionPeriod::NotAvailable;
};

}  // namespace Vantor::Store
