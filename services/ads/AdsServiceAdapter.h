#pragma once
// Connects a plain advertising service (IAdsService: tests and simple platforms) to the ads
// manager: a show starts only when the service is ready, opens and closes around the service's
// answer, and a refused show answers Failed.
#include <memory>

#include "services/IAdsService.h"
#include "services/ads/BaseAdsAdapter.h"

namespace Vantor::Ads {

class AdsServiceAdapter : public BaseAdsAdapter {
public:
    explicit AdsServiceAdapter(std::unique_ptr<IAdsService> service) : _service(std::move(service)) {}

    void Initialize() override {}
    bool CanInterstitial(EAdsPlacement placement) override { return _service->IsReadyInterstitial(placement); }
    bool ShowInterstitial(EAdsPlacement placement, ShownCallback callback) override;
    bool CanReward(EAdsPlacement placement) override { return _service->IsReadyRewarded(placement); }
    bool ShowReward(EAdsPlacement placement, ShownCallback callback) override;
    // The service has no banner readiness of its own: a show may always be asked for.
    bool CanBanner(EAdsPlacement) override { return true; }
    bool ShowBanner(EAdsPlacement placement, ShownCallback callback) override;
    void HideBanner() override { _service->HideBanner(); }

private:
    bool Show(EAdsType type, bool ready, EAdsPlacement placement, ShownCallback callback);

    std::unique_ptr<IAdsService> _service;
    std::shared_ptr<int> _life = std::make_shared<int>(0);  // answers may outlive the adapter
};

}  // namespace Vantor::Ads
