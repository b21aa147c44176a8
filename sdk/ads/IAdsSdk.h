#pragma once
// The advertising (ad-mediation) SDK as the game uses it. Listeners are called on the SDK's own
// threads on a phone; the local stand-in calls them during a frame.
#include <string>

#include "sdk/ads/AdsSdkTypes.h"
#include "sdk/ads/IBannerAdListener.h"
#include "sdk/ads/IInterstitialAdListener.h"
#include "sdk/ads/IRewardedVideoAdListener.h"

namespace sdk::ads {

class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    // `adTypes`: a mask of AdType codes to load.
    virtual void Initialize(const std::string& appKey, int adTypes, bool hasConsent) = 0;
    virtual void SetLogLevel(AdsLogLevel level) = 0;
    virtual void SetBannerAnimation(bool enabled) = 0;
    virtual void SetBannerBackground(bool enabled) = 0;
    virtual void SetSmartBanners(bool enabled) = 0;
    virtual void DisableLocationPermissionCheck() = 0;
    virtual void DisableWriteExternalStoragePermissionCheck() = 0;
    virtual void MuteVideosIfCallsMuted(bool mute) = 0;
    // For every ad type.
    virtual void DisableNetwork(const std::string& network) = 0;
    virtual void SetExtraData(const std::string& key, const std::string& value) = 0;

    virtual void SetInterstitialCallbacks(IInterstitialAdListener* listener) = 0;
    virtual void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) = 0;
    virtual void SetBannerCallbacks(IBannerAdListener* listener) = 0;

    virtual bool IsLoaded(int adType) = 0;
    virtual bool CanShow(int adType, const std::string& placement) = 0;
    // Whether the show started.
    virtual bool Show(int adType, const std::string& placement) = 0;
    virtual void Hide(int adType) = 0;
    virtual void Resume(int adType) = 0;
};

}  // namespace sdk::ads
