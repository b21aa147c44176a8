#pragma once
// The game's ad-mediation adapter over the platform's advertising SDK: configures and starts it,
// limits its networks, passes targeting data, resolves placements (a remote value may rename
// one), keeps one pending result callback per ad kind and turns the SDK's notifications into
// results and opened, closed and loaded events. Everything that reaches game code is posted to
// the main thread, so a result always arrives in a later frame than its show.
#include <cstdint>
#include <map>
#include <mutex>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "sdk/ads/IAdsSdk.h"
#include "services/ads/BaseAdsAdapter.h"
#include "services/ads/EAdsGroup.h"

namespace Vantor {
class MonoBehaviourManager;
}

namespace Vantor::Ads {

class AppodealAdsManager : public BaseAdsAdapter,
                           public sdk::ads::IInterstitialAdListener,
                           public sdk::ads::IRewardedVideoAdListener,
                           public sdk::ads::IBannerAdListener {
public:
    using EAdsGroup = Ads::EAdsGroup;

    // Interstitial, banner and rewarded video.
    static constexpr int AdTypesMask = 135;

    // Without an SDK (none on this platform) nothing is ever ready and every show fails.
    AppodealAdsManager(std::string appKey, bool debug, std::shared_ptr<sdk::ads::IAdsSdk> sdk);
    ~AppodealAdsManager() override;

    void Initialize() override;
    bool CanInterstitial(EAdsPlacement placement) override;
    bool ShowInterstitial(EAdsPlacement placement, ShownCallback callback) override;
    bool CanReward(EAdsPlacement placement) override;
    bool ShowReward(EAdsPlacement placement, ShownCallback callback) override;
    bool CanBanner(EAdsPlacement placement) override;
    bool ShowBanner(EAdsPlacement placement, ShownCallback callback) override;
    void HideBanner() override;

    // The mediation placement name: a non-empty remote override, else the built-in name, else "".
    static std::string GetPlacement(EAdsPlacement placement);
    // The networks the mediation may never use for a group, in the SDK's order.
    static std::vector<std::string_view> NetworksToDisable(EAdsGroup group);
    static std::span<const std::string_view> AdsNetworks();

    // The SDK's notifications (any thread).
    void onInterstitialLoaded(bool isPrecache) override;
    void onInterstitialFailedToLoad() override;
    void onInterstitialShowFailed() override;
    void onInterstitialShown() override;
    void onInterstitialClosed() override;
    void onInterstitialClicked() override;
    void onInterstitialExpired() override;
    void onRewardedVideoLoaded(bool precache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoFinished(double amount, const std::string& name) override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override;
    void onRewardedVideoClicked() override;
    void onBannerLoaded(int height, bool isPrecache) override;
    void onBannerFailedToLoad() override;
    void onBannerShown() override;
    void onBannerClicked() override;
    void onBannerExpired() override;

private:
    using BaseAdsAdapter::OnAdClosed;
    using BaseAdsAdapter::OnAdLoaded;
    using BaseAdsAdapter::OnAdOpened;

    bool CanAds(int adType, EAdsPlacement placement);
    // Each kind has at most one pending callback, numbered by its show.
    struct PendingCallback {
        std::uint64_t show = 0;
        ShownCallback callback;
    };
    // A show stores its callback; a refused one fails and gives the slot back to the ad on screen,
    // a taken one answers the callback it replaced with Failed. Either way every show is answered.
    bool ShowAds(int adType, EAdsPlacement placement, ShownCallback callback);
    // Stores the callback of a new show under a new number (`show`); returns the one it replaces
    // (none: show 0).
    PendingCallback AddCallback(int adType, ShownCallback callback, std::uint64_t& show);
    void CheckCallback(int adType, EAdsShownResult adResult);
    // Posts the callback's answer to the main thread.
    static void Answer(ShownCallback callback, EAdsShownResult adResult);
    // Post the base notification of the SDK's code to the main thread.
    void OnAdOpened(int adType);
    void OnAdClosed(int adType);
    void OnAdLoaded(int adType);
    void Post(void (BaseAdsAdapter::*notify)(EAdsType), int adType);
    void Configure();
    void DisableNetworks();
    void CheckExtraData();
    void OnApplicationFocus(bool hasFocus);
    static bool InterstitialLogs();

    std::string _appKey;
    bool _isDebug = false;
    std::shared_ptr<sdk::ads::IAdsSdk> _sdk;
    std::mutex _callbacksLock;  // the SDK notifies on threads of its own
    std::map<int, PendingCallback> _callbacks;
    std::uint64_t _shows = 0;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    engine::Ref<MonoBehaviourManager> _lifecycle;
    engine::Event<bool>::Token _focusToken = 0;
};

}  // namespace Vantor::Ads
