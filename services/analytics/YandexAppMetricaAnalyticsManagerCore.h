#pragma once
// The second analytics SDK: events as they are, payments as revenue.
#include <memory>
#include <string>

#include "sdk/analytics/IAnalyticsSdk.h"
#include "services/analytics/IAnalyticsManagerCoreBase.h"
#include "services/analytics/IAnalyticsManagerEvent.h"
#include "services/analytics/IAnalyticsManagerPurchase.h"

namespace Vantor::Analytics {

class YandexAppMetricaAnalyticsManagerCore : public IAnalyticsManagerCoreBase,
                                             public IAnalyticsManagerEvent,
                                             public IAnalyticsManagerPurchase {
public:
    // The SDK starts when a packed object of that name exists: the core creates it once, and the
    // object starts the SDK. Without a name, or with one no object has, it never starts.
    explicit YandexAppMetricaAnalyticsManagerCore(const std::string& prefabName);

    EAnalyticsFlags Flag() const override { return EAnalyticsFlags::AppMetrica; }
    std::string Name() const override { return "AppMetrica"; }
    bool IsInitialized() const override { return _sdk->IsStarted(); }

    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, const AnyValueMap& info) override;
    void TrackPayment(const std::string& transactionId, const std::string& productId, float amount,
                      const std::string& currencyISOCode) override;

private:
    std::shared_ptr<sdk::analytics::IAnalyticsSdk> _sdk;
};

}  // namespace Vantor::Analytics
