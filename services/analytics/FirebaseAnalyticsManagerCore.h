#pragma once
// The mobile backend's analytics. Every call waits until the backend is ready; held calls go
// out, in order, when it becomes ready.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/mobile/IMobileAnalytics.h"
#include "services/analytics/CoreCallQueue.h"
#include "services/analytics/IAnalyticsManagerCoreBase.h"
#include "services/analytics/IAnalyticsManagerEvent.h"
#include "services/analytics/IAnalyticsManagerPurchase.h"

namespace Vantor::Analytics {

class FirebaseAnalyticsManagerCore : public IAnalyticsManagerCoreBase,
                                     public IAnalyticsManagerEvent,
                                     public IAnalyticsManagerPurchase {
public:
    FirebaseAnalyticsManagerCore();
    ~FirebaseAnalyticsManagerCore() override;

    EAnalyticsFlags Flag() const override { return EAnalyticsFlags::Firebase; }
    std::string Name() const override { return "Firebase"; }
    bool IsInitialized() const override { return true; }

    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, const AnyValueMap& info) override;
    // The backend's purchase event with item id, price and currency.
    void TrackPayment(const std::string& transactionId, const std::string& productId, float amount,
                      const std::string& currencyISOCode) override;

    // Integers and numbers keep their kind, texts stay texts; anything else (a bool) becomes its
    // text form with a warning. Entries without a value are left out.
    static std::vector<sdk::mobile::AnalyticsParameter> Convert(const std::string& eventName, const AnyValueMap& info);

    std::size_t HeldCalls() const { return _events.Count(); }

private:
    // False (and the call held) while the backend is not ready.
    bool Ready(std::function<void()> call);

    CoreCallQueue _events;
    engine::Event<bool>::Token _token = 0;
};

}  // namespace Vantor::Analytics
