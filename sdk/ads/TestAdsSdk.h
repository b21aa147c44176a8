#pragma once
// The local advertising SDK: honest test advertisements. After a short load, an interstitial or a
// rewarded video is a full-screen "Test advertisement" that counts down a few seconds in real time
// and can be skipped; a rewarded video counts as watched only when it ran to its end. The banner
// is a drawn strip at the bottom of the screen. Nothing is fetched and nobody is paid.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sdk/ads/IAdsSdk.h"
#include "sdk/ads/TestAdOverlay.h"
#include "sdk/ads/TestAdsRunner.h"

namespace sdk::ads {


class TestAdsSdk : public IAdsSdk, public std::enable_shared_from_this<TestAdsSdk> {
public:
    static constexpr float LoadSeconds = 1.0f;
    static constexpr float InterstitialSeconds = 3.0f;
    static constexpr float RewardedSeconds = 5.0f;

    // A standard banner is 50 density-independent pixels high.
    static int BannerHeightPixels();

    void Initialize(const std::string& appKey, int adTypes, bool hasConsent) override;
    void SetLogLevel(AdsLogLevel level) override { _logLevel = level; }
    void SetBannerAnimation(bool) override {}
    void SetBannerBackground(bool) override {}
    void SetSmartBanners(bool) override {}
    void DisableLocationPermissionCheck() override {}
    void DisableWriteExternalStoragePermissionCheck() override {}
    void MuteVideosIfCallsMuted(bool) override {}
    void DisableNetwork(const std::string& network) override { _disabledNetworks.insert(network); }
    void SetExtraData(const std::string& key, const std::string& value) override { _extraData[key] = value; }

    void SetInterstitialCallbacks(IInterstitialAdListener* listener) override { _interstitialListener = listener; }
    void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) override { _rewardedListener = listener; }
    void SetBannerCallbacks(IBannerAdListener* listener) override { _bannerListener = listener; }

    bool IsLoaded(int adType) override;
    bool CanShow(int adType, const std::string& placement) override;
    bool Show(int adType, const std::string& placement) override;
    void Hide(int adType) override;
    void Resume(int adType) override;

    // The advertisement on screen, if any.
    TestAdOverlay* Overlay() const { return _overlay.Get(); }
    // The banner's root while it is on screen.
    engine::GameObject* Banner() const;

private:
    struct Slot {
        bool wanted = false;  // in the initialised types
        bool loaded = false;
        float wait = 0;
    };

    Slot* SlotOf(int adType);
    void EnsureRunner();
    void Tick(float seconds);
    void OnLoaded(int adType);
    bool ShowFullScreen(int adType, const std::string& placement);
    void OnFullScreenClosed(int adType, bool finished);
    bool ShowBanner();

    Slot _interstitial, _rewarded, _banner;
    bool _bannerWanted = false;
    AdsLogLevel _logLevel = AdsLogLevel::None;
    std::set<std::string> _disabledNetworks;
    std::map<std::string, std::string> _extraData;
    IInterstitialAdListener* _interstitialListener = nullptr;
    IRewardedVideoAdListener* _rewardedListener = nullptr;
    IBannerAdListener* _bannerListener = nullptr;
    engine::Ref<TestAdsRunner> _runner;
    engine::Ref<TestAdOverlay> _overlay;
    engine::Ref<engine::GameObject> _bannerRoot;
};

}  // namespace sdk::ads
