/*
 * Stands in for the advertising SDK in tests by storing what it is told and answering from fields
 * the test sets; no ad is loaded or shown.
 */
#include "sdk/ads/FakeAdsSdk.h"

namespace sdk::ads {

void FakeAdsSdk::Initialize(const std::string& appKey, int adTypes, bool hasConsent) {
    initializations.push_back({appKey, adTypes, hasConsent});
}

void FakeAdsSdk::SetInterstitialCallbacks(IInterstitialAdListener* listener) {
    interstitial = listener;
    // Passing null clears the listener but leaves no entry in registrations.
    if (listener) registrations.push_back("interstitial");
}

void FakeAdsSdk::SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) {
    rewarded = listener;
    if (listener) registrations.push_back("rewarded");
}

void FakeAdsSdk::SetBannerCallbacks(IBannerAdListener* listener) {
    banner = listener;
    if (listener) registrations.push_back("banner");
}

bool FakeAdsSdk::IsLoaded(int adType) {
    // Looking up with find keeps a query from adding an entry to the map.
    const auto it = loaded.find(adType);
    return it != loaded.end() && it->second;
}

bool FakeAdsSdk::CanShow(int adType, const std::string& placement) {
    readinessQueries.emplace_back(adType, placement);
    const auto it = canShow.find(adType);
    return it == canShow.end() || it->second;
}

bool FakeAdsSdk::Show(int adType, const std::string& placement) {
    // Refused shows are recorded too, so a test can count attempts.
    shows.emplace_back(adType, placement);
    return acceptShows;
}

}  // namespace sdk::ads
