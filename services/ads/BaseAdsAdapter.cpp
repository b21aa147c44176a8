/*
 * Default handlers for ad notifications: they pass the ad type to the matching event and do
 * nothing while it has no listeners.
 */
#include "services/ads/BaseAdsAdapter.h"

namespace Vantor::Ads {

void BaseAdsAdapter::OnAdOpened(EAdsType adsType) {
    if (!onAdOpened.Empty()) onAdOpened.Invoke(adsType);
}

void BaseAdsAdapter::OnAdClosed(EAdsType adsType) {
    if (!onAdClosed.Empty()) onAdClosed.Invoke(adsType);
}

void BaseAdsAdapter::OnAdLoaded(EAdsType adsType) {
    if (!onAdLoaded.Empty()) onAdLoaded.Invoke(adsType);
}

}  // namespace Vantor::Ads
