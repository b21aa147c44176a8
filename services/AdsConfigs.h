#pragma once
// The advertising config: the mediation service's application key, and the one-time start of
// advertising.
#include <string>

#include "foundation/IProjectConfigs.h"

namespace Vantor::Ads {

class AdsConfigs : public IProjectConfigsT<AdsConfigs> {
public:
    struct Keys {
        std::string _appodealApp;
    };

    const Keys& keys() const { return _androidKeys; }
    void SetKeys(Keys keys) { _androidKeys = std::move(keys); }

    // Starts advertising once: the mediation adapter over the platform's advertising SDK (in debug
    // mode while the developer overlay is active) and the ads manager. Without an SDK on this
    // platform (a test process) nothing is started and every advertisement stays unavailable.
    void Initialize();

private:
    Keys _iosKeys;
    Keys _androidKeys;
};

}  // namespace Vantor::Ads
