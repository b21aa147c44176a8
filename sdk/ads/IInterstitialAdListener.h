/*
 * The callback interface through which an ad SDK reports an interstitial's loading, showing and
 * closing; all its callbacks are pure virtual, so a listener must implement the full set.
 */
#pragma once
// What the advertising SDK tells about interstitials.
namespace sdk::ads {

class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    virtual void onInterstitialLoaded(bool isPrecache) = 0;
    virtual void onInterstitialFailedToLoad() = 0;
    virtual void onInterstitialShowFailed() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onInterstitialClicked() = 0;
    virtual void onInterstitialExpired() = 0;
};

}  // namespace sdk::ads
