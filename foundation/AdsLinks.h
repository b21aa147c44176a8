#pragma once
// Advertising as sounds, popups and banner-aware layouts see it: the ad and banner events and the
// bottom banner's flags, which the ads manager raises and writes (its own members of the same
// names refer to these), and the banner calls, which it links in (AdsManager::LinkFoundation).
// Unlinked, a popup leaves the banner alone.
#include "engine/core/Event.h"

namespace Vantor {

struct AdsLinks {
    static inline engine::Event<bool> onBannerShow;
    static inline engine::Event<> onAdOpening;
    static inline engine::Event<> onAdClosed;

    // The bottom banner is wanted on screen / wanted but hidden for the moment.
    static inline bool isShowBanner = false;
    static inline bool isHideBanner = false;

    static inline void (*showBottomBanner)(bool sendGameEvent) = nullptr;
    static inline void (*hideBanner)(bool sendGameEvent) = nullptr;

    static void ShowBottomBanner(bool sendGameEvent) {
        if (showBottomBanner) showBottomBanner(sendGameEvent);
    }
    static void HideBanner(bool sendGameEvent) {
        if (hideBanner) hideBanner(sendGameEvent);
    }
};

}  // namespace Vantor
