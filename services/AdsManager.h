#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/AdsLinks.h"
#include "foundation/EGameAction.h"
#include "services/EAdsPlacement.h"
#include "services/EAdsShownResult.h"
#include "services/EAdsType.h"
#include "services/IAdsService.h"

namespace Vantor::Ads {
class BaseAdsAdapter;
}

namespace Vantor {

// The one entry through which the game shows advertisements: interstitials, rewarded videos and
// the bottom banner, handed to the ad-mediation adapter. Until advertising is started (one manager
// per process, made by AdsConfigs::Initialize) every show calls back Failed at once and nothing is
// ready. A shown interstitial holds game time, at most MaxInterstitialPause seconds of real time.
class AdsManager {
public:
    using ShownCallback = IAdsService::ShownCallback;

    static constexpr float MaxInterstitialPause = 15.0f;

    // Gates the log lines of the rewarded and banner paths.
    static inline bool EnableLogs = true;

    // Kept at foundation's level (AdsLinks), where sounds and popups listen.
    static inline engine::Event<bool>& onBannerShow = AdsLinks::onBannerShow;  // only from calls that ask for the game event
    static inline engine::Event<>& onAdOpening = AdsLinks::onAdOpening;
    static inline engine::Event<>& onAdClosed = AdsLinks::onAdClosed;
    static inline engine::Event<EAdsType> onAdLoaded;

    // Makes this manager the instance, initialises the adapter, applies the banner rule and
    // listens to the game actions.
    explicit AdsManager(std::unique_ptr<Ads::BaseAdsAdapter> adsAdapter);
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // The manager, none before advertising started.
    static AdsManager* Instance() { return _instance; }
    // Builds the manager over the adapter and keeps it for the process (replacing an earlier one).
    static AdsManager& Create(std::unique_ptr<Ads::BaseAdsAdapter> adsAdapter);
    void MakeSingleton() { _instance = this; }
    bool IsInitialized() const { return _adsAdapter != nullptr; }
    // Re-applies the banner rule.
    void OnChangeHasNoAds(bool hasNoAds);

    // The bottom banner is wanted on screen; cleared only by HideBanner(true).
    static bool IsShowBanner() { return _isShowBanner; }
    // The banner is wanted but hidden for the moment (a popup covers the screen).
    static bool IsHideBanner() { return _isHideBanner; }
    // The last show was refused; retried when a banner loads.
    static bool NeedShowBanner() { return _needShowBanner; }

    static void ShowBanner(EAdsPlacement placement, bool sendGameEvent);
    static void HideBanner(bool sendGameEvent);
    // Points foundation's banner calls (AdsLinks) here: when advertising starts and at each reset.
    static void LinkFoundation();

    // The banner height in screen pixels from the screen density.
    static float GetBannerHeight();

    static bool IsReadyInterstitialAd(EAdsPlacement placement);
    // Calls back once with the result (Failed when nothing can show). An accepted show publishes
    // Ads_Interstitial_Shown (and Ads_Interstitial_Complete on Shown with sendSuccessGameEvent).
    static void ShowInterstitial(EAdsPlacement placement, ShownCallback callback, bool sendSuccessGameEvent);
    static bool IsReadyRewardedAd(EAdsPlacement placement);
    // Calls back once with the result; only Shown means watched to the end. An accepted show
    // publishes Ads_Reward_Shown (and Ads_Reward_Complete on Shown with sendSuccessGameEvent).
    static void ShowRewardedVideo(EAdsPlacement placement, ShownCallback callback, bool sendSuccessGameEvent);
    static bool IsReadyBannerAd(EAdsPlacement placement);

    // Listener of the process-wide game actions: the no-ads state re-applies the banner rule.
    static void OnGameEventsHandler(EGameAction action, const std::any& data);

    // Whether advertising has started.
    static bool HasAdsService() { return _instance != nullptr; }
    // Starts advertising over a plain service (tests); none stops it. Dropped when the engine stops.
    static void SetService(std::unique_ptr<IAdsService> service);
    // A banner finished loading: raises onAdLoaded and retries a refused show.
    static void OnBannerLoaded();

    static void ResetStaticsForTests();

private:
    static void OnShowInterstitial(EAdsShownResult result, bool sendSuccessGameEvent, const ShownCallback& callback);
    static void OnShowRewarded(EAdsShownResult result, bool sendSuccessGameEvent, const ShownCallback& callback);
    static void StartWaitAds(float seconds);
    static void StopWaitAds();
    static engine::Routine WaitAds(float seconds);
    static void DropService();
    void OnAdapterOpened(EAdsType type);
    void OnAdapterClosed(EAdsType type);
    void OnAdapterLoaded(EAdsType type);

    std::unique_ptr<Ads::BaseAdsAdapter> _adsAdapter;

    static inline AdsManager* _instance = nullptr;
    static inline std::unique_ptr<AdsManager> _owned;
    static inline bool _isWaitingAds = false;
    static inline engine::Coroutine _waitAds;
    static inline bool& _isShowBanner = AdsLinks::isShowBanner;
    static inline bool& _isHideBanner = AdsLinks::isHideBanner;
    static inline bool _needShowBanner = false;

    friend class AdsManagerTestAccess;
};

}  // namespace Vantor
