#pragma once
// The social network's app events. Calls made before its SDK is initialised are held and sent,
// in order, when it initialises.
#include <memory>

#include "engine/core/Event.h"

#include "sdk/analytics/IAnalyticsSdk.h"
#include "services/analytics/CoreCallQueue.h"
#include "services/analytics/IAnalyticsManagerCoreBase.h"
#include "services/analytics/IAnalyticsManagerEvent.h"

namespace Vantor::Analytics {

class FacebookAnalyticsManagerCore : public IAnalyticsManagerCoreBase, public IAnalyticsManagerEvent {
public:
    FacebookAnalyticsManagerCore();
    ~FacebookAnalyticsManagerCore() override;

    EAnalyticsFlags Flag() const override { return EAnalyticsFlags::Facebook; }
    std::string Name() const override { return "Facebook"; }
    bool IsInitialized() const override;

    // "AppLaunch" without parameters also reports an app activation.
    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, const AnyValueMap& info) override;

    std::size_t HeldCalls() const { return _events.Count(); }

private:
    std::shared_ptr<sdk::analytics::IAnalyticsSdk> _sdk;
    CoreCallQueue _events;
    engine::Event<>::Token _token = 0;
};

}  // namespace Vantor::Analytics
