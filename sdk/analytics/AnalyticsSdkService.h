#pragma once

#include <memory>

#include "sdk/analytics/IAnalyticsSdk.h"
#include "sdk/analytics/IAttributionSdk.h"

namespace sdk::analytics {

enum class Provider {
    AppMetrica,  // the second analytics SDK; needs its instance started
    Facebook,    // the social network's app events
    Appodeal,    // the ad mediation's purchase reports
};

// The platform's analytics SDKs: the local recorders unless a test or a platform sets others.
class AnalyticsSdkService {
public:
    static std::shared_ptr<IAnalyticsSdk> Get(Provider provider);
    static void Set(Provider provider, std::shared_ptr<IAnalyticsSdk> sdk);
    static std::shared_ptr<IAttributionSdk> GetAttribution();
    static void SetAttribution(std::shared_ptr<IAttributionSdk> sdk);
    // Back to the local recorders.
    static void Reset();
};

}  // namespace sdk::analytics
