#pragma once
// A scripted advertising SDK for tests: records every call, answers readiness and shows as set,
// and lets the test play the SDK's notifications through the registered listeners.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ads/IAdsSdk.h"

namespace sdk::ads {

class FakeAdsSdk : public IAdsSdk {
public:
    struct Init {
        std::string appKey;
        int adTypes = 0;
        bool hasConsent = false;
    };

    std::vector<Init> initializations;
    AdsLogLevel logLevel = AdsLogLevel::None;
    std::vector<std::string> settings;  // the configuration calls, by name and value, in order
    std::vector<std::string> disabledNetworks;
    std::vector<std::pair<std::string, std::string>> extraData;
    // Registration order of the three listener kinds ("interstitial", "rewarded", "banner").
    std::vector<std::string> registrations;
    IInterstitialAdListener* interstitial = nullptr;
    IRewardedVideoAdListener* rewarded = nullptr;
    IBannerAdListener* banner = nullptr;

    std::map<int, bool> loaded;         // by ad type; absent is not loaded
    std::map<int, bool> canShow;        // by ad type; absent can show
    bool acceptShows = true;
    std::vector<std::pair<int, std::string>> shows;  // type and placement name
    std::vector<std::pair<int, std::string>> readinessQueries;
    std::vector<int> hides;
    std::vector<int> resumes;

    void Initialize(const std::string& appKey, int adTypes, bool hasConsent) override;
    void SetLogLevel(AdsLogLevel level) override { logLevel = level; }
    void SetBannerAnimation(bool enabled) override { Setting("bannerAnimation", enabled); }
    void SetBannerBackground(bool enabled) override { Setting("bannerBackground", enabled); }
    void SetSmartBanners(bool enabled) override { Setting("smartBanners", enabled); }
    void DisableLocationPermissionCheck() override { settings.push_back("locationCheck=off"); }
    void DisableWriteExternalStoragePermissionCheck() override { settings.push_back("storageCheck=off"); }
    void MuteVideosIfCallsMuted(bool mute) override { Setting("muteVideosIfCallsMuted", mute); }
    void DisableNetwork(const std::string& network) override { disabledNetworks.push_back(network); }
    void SetExtraData(const std::string& key, const std::string& value) override { extraData.emplace_back(key, value); }

    void SetInterstitialCallbacks(IInterstitialAdListener* listener) override;
    void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) override;
    void SetBannerCallbacks(IBannerAdListener* listener) override;

    bool IsLoaded(int adType) override;
    bool CanShow(int adType, const std::string& placement) override;
    bool Show(int adType, const std::string& placement) override;
    void Hide(int adType) override { hides.push_back(adType); }
    void Resume(int adType) override { resumes.push_back(adType); }

private:
    void Setting(const char* name, bool value) { settings.push_back(std::string(name) + (value ? "=on" : "=off")); }
};

}  // namespace sdk::ads
