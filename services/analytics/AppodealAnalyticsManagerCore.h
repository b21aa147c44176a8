/*
 * Declares an analytics core that implements the purchase interface but not the event one, so
 * payments are all it can be given to track.
 */
#pragma once
// The ad mediation: payments only, reported as in-app purchases.
#include <memory>

#include "sdk/analytics/IAnalyticsSdk.h"
#include "services/analytics/IAnalyticsManagerCoreBase.h"
#include "services/analytics/IAnalyticsManagerPurchase.h"

namespace Vantor::Analytics {

class AppodealAnalyticsManagerCore : public IAnalyticsManagerCoreBase, public IAnalyticsManagerPurchase {
public:
    AppodealAnalyticsManagerCore();

    EAnalyticsFlags Flag() const override { return EAnalyticsFlags::Appodeal; }
    std::string Name() const override { return "Appodeal"; }
    // True from construction on: this core has no call queue, and a payment goes to the SDK object
    // as soon as it is tracked.
    bool IsInitialized() const override { return true; }

    void TrackPayment(const std::string& transactionId, const std::string& productId, float amount,
                      const std::string& currencyISOCode) override;

private:
    std::shared_ptr<sdk::analytics::IAnalyticsSdk> _sdk;
};

}  // namespace Vantor::Analytics
