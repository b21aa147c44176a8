#pragma once
// A plain advertising service that AdsManager can run over (AdsManager::SetService; the scripted
// services of tests). Results may arrive later, always on the main thread.
#include <functional>

#include "services/EAdsPlacement.h"
#include "services/EAdsShownResult.h"

namespace Vantor {

class IAdsService {
public:
    using ShownCallback = std::function<void(EAdsShownResult)>;

    virtual ~IAdsService() = default;

    virtual bool IsReadyInterstitial(EAdsPlacement placement) = 0;
    virtual void ShowInterstitial(EAdsPlacement placement, ShownCallback callback) = 0;
    virtual bool IsReadyRewarded(EAdsPlacement placement) = 0;
    virtual void ShowRewarded(EAdsPlacement placement, ShownCallback callback) = 0;
    // False when the banner cannot show now.
    virtual bool ShowBanner(EAdsPlacement placement) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Vantor
