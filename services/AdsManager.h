#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "services/EAdsPlacement.h"
#include "services/EAdsShownResult.h"
#include "services/EAdsType.h"
#include "services/IAdsService.h"

namespace Vantor {

// The game's advertising front. Without an advertising service (none is connected on this build)
// nothing is ever ready: every show calls back Failed at once and grants nothing, and the bottom
// banner's bookkeeping stays untouched (a show request logs a warning).
class AdsManager {
public:
    using ShownCallback = IAdsService::ShownCallback;

    static constexpr float MaxInterstitialPause = 15.0f;

    static inline engine::Event<bool> onBannerShow;  // only from calls that ask for the game event
    static inline engine::Event<> onAdOpening;
    static inline engine::Event<> onAdClosed;
    static inline engine::Event<EAdsType> onAdLoaded;

    // The bottom banner is wanted and was shown; cleared only by HideBanner(true).
    static bool IsShowBanner() { return _isShowBanner; }
    // The banner was hidden since it was last shown.
    static bool IsHideBanner() { return _isHideBanner; }

    static void ShowBanner(EAdsPlacement placement, bool sendGameEvent);
    static void HideBanner(bool sendGameEvent);

    // The banner height in screen pixels from the screen density.
    static float GetBannerHeight();

    static bool IsReadyInterstitialAd(EAdsPlacement placement);
    // Calls back once with the result; Failed at once when nothing can show. Game time stands
    // still while it runs, at most MaxInterstitialPause seconds of real time. A shown one
    // publishes Ads_Interstitial_Shown (and Ads_Interstitial_Complete with sendSuccessGameEvent).
    static void ShowInterstitial(EAdsPlacement placement, ShownCallback callback, bool sendSuccessGameEvent);
    static bool IsReadyRewardedAd(EAdsPlacement placement);
    // Calls back once with the result; Failed at once when nothing can show. A watched one
    // publishes Ads_Reward_Shown (and Ads_Reward_Complete with sendSuccessGameEvent).
    static void ShowRewardedVideo(EAdsPlacement placement, ShownCallback callback, bool sendSuccessGameEvent);

    // Whether an advertising service is connected.
    static bool HasAdsService() { return _service != nullptr; }
    // Connects a service (dropped when the engine stops); none disconnects.
    static void SetService(std::unique_ptr<IAdsService> service);
    // A banner that loaded retries a pending show.
    static void OnBannerLoaded();

    static void ResetStaticsForTests();

private:
    static void DropService();
    static void StopGameTime();
    static void RestoreGameTime();
    static engine::Routine RestoreGameTimeLater(float seconds);
    static void Finish(EAdsShownResult result, const ShownCallback& callback, bool rewarded, bool sendSuccessGameEvent,
                       bool opened);

    static inline std::unique_ptr<IAdsService> _service;
    static inline bool _gameTimeStopped = false;
    static inline float _timeScaleBeforeAd = 1.0f;
    static inline engine::Coroutine _restoreGameTime;
    static inline bool _isShowBanner = false;
    static inline bool _isHideBanner = false;
    static inline bool _isPendingShow = false;

    friend class AdsManagerTestAccess;
};

}  // namespace Vantor
