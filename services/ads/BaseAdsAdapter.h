#pragma once
// What the ads manager needs of an advertising service: readiness, shows that answer whether they
// started (a result callback follows, on the main thread, at most once per show), the banner, and
// the opened, closed and loaded notifications.
#include <functional>

#include "engine/core/Event.h"
#include "services/EAdsPlacement.h"
#include "services/EAdsShownResult.h"
#include "services/EAdsType.h"

namespace Vantor::Ads {

class BaseAdsAdapter {
public:
    using ShownCallback = std::function<void(EAdsShownResult)>;

    engine::Event<EAdsType> onAdOpened;
    engine::Event<EAdsType> onAdClosed;
    engine::Event<EAdsType> onAdLoaded;

    virtual ~BaseAdsAdapter() = default;

    virtual void Initialize() = 0;
    virtual bool CanInterstitial(EAdsPlacement placement) = 0;
    virtual bool ShowInterstitial(EAdsPlacement placement, ShownCallback callback) = 0;
    virtual bool CanReward(EAdsPlacement placement) = 0;
    virtual bool ShowReward(EAdsPlacement placement, ShownCallback callback) = 0;
    virtual bool CanBanner(EAdsPlacement placement) = 0;
    virtual bool ShowBanner(EAdsPlacement placement, ShownCallback callback) = 0;
    virtual void HideBanner() = 0;

    virtual void OnAdOpened(EAdsType adsType);
    virtual void OnAdClosed(EAdsType adsType);
    virtual void OnAdLoaded(EAdsType adsType);
};

}  // namespace Vantor::Ads
