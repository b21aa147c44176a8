/*
 * Wraps a plain ad service so that its full-screen shows raise the adapter's opened and closed
 * events around the service's answer. Interstitial and rewarded shows share Show(); banners raise
 * no events.
 */
#include "services/ads/AdsServiceAdapter.h"

namespace Vantor::Ads {

bool AdsServiceAdapter::ShowInterstitial(EAdsPlacement placement, ShownCallback callback) {
    return Show(EAdsType::INTERSTITIAL, _service->IsReadyInterstitial(placement), placement, std::move(callback));
}

bool AdsServiceAdapter::ShowReward(EAdsPlacement placement, ShownCallback callback) {
    return Show(EAdsType::REWARDED_VIDEO, _service->IsReadyRewarded(placement), placement, std::move(callback));
}

// A refusal calls back at once, before false is returned.
bool AdsServiceAdapter::Show(EAdsType type, bool ready, EAdsPlacement placement, ShownCallback callback) {
    if (!ready) {
        if (callback) callback(EAdsShownResult::Failed);
        return false;
    }
    // Raised before the service is called, because the service may answer inside that call and
    // closed must follow opened.
    OnAdOpened(type);
    auto answer = [this, life = std::weak_ptr<int>(_life), type, callback = std::move(callback)](EAdsShownResult result) {
        // The adapter is touched only while _life exists; the caller gets its result either way.
        if (life.lock()) OnAdClosed(type);
        if (callback) callback(result);
    };
    if (type == EAdsType::INTERSTITIAL) _service->ShowInterstitial(placement, std::move(answer));
    else _service->ShowRewarded(placement, std::move(answer));
    return true;
}

bool AdsServiceAdapter::ShowBanner(EAdsPlacement placement, ShownCallback callback) {
    const bool shown = _service->ShowBanner(placement);
    if (!shown && callback) callback(EAdsShownResult::Failed);
    return shown;
}

}  // namespace Vantor::Ads
