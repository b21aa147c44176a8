#pragma once

#include "engine/core/Event.h"
#include "services/EAdsPlacement.h"

namespace Vantor {

// The game's advertising front. Until an advertising service is running, only the bottom
// banner's bookkeeping exists: the banner is never drawn and a show request logs a warning.
class AdsManager {
public:
    static inline engine::Event<bool> onBannerShow;  // only from calls that ask for the game event
    static inline engine::Event<> onAdOpening;
    static inline engine::Event<> onAdClosed;

    // The bottom banner is wanted and was shown; cleared only by HideBanner(true).
    static bool IsShowBanner() { return _isShowBanner; }
    // The banner was hidden since it was last shown.
    static bool IsHideBanner() { return _isHideBanner; }

    static void ShowBanner(EAdsPlacement placement, bool sendGameEvent);
    static void HideBanner(bool sendGameEvent);

    // The banner height in screen pixels from the screen density.
    static float GetBannerHeight();

    // Whether an advertising service is running (none yet on this build).
    static bool HasAdsService() { return false; }

    static void ResetStaticsForTests();

private:
    static inline bool _isShowBanner = false;
    static inline bool _isHideBanner = false;
    static inline bool _isPendingShow = false;

    friend class AdsManagerTestAccess;
};

}  // namespace Vantor
