#include "services/AdsManager.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"

namespace Vantor {

void AdsManager::ShowBanner(EAdsPlacement, bool sendGameEvent) {
    if (_isShowBanner && !_isPendingShow && !_isHideBanner) return;
    if (!HasAdsService()) {
        engine::Debug::LogWarning("AdsManager -> ShowBanner");
        return;
    }
    _isShowBanner = true;
    _isHideBanner = false;
    _isPendingShow = false;
    if (sendGameEvent) onBannerShow.Invoke(true);
}

void AdsManager::HideBanner(bool sendGameEvent) {
    if (!_isShowBanner) return;
    _isHideBanner = true;
    if (sendGameEvent) {
        _isShowBanner = false;
        onBannerShow.Invoke(false);
    }
    _isPendingShow = false;
}

float AdsManager::GetBannerHeight() { return std::round(engine::Screen::Dpi() * 50.0f / 160.0f) + 3.0f; }

void AdsManager::ResetStaticsForTests() {
    _isShowBanner = false;
    _isHideBanner = false;
    _isPendingShow = false;
    onBannerShow.Clear();
    onAdOpening.Clear();
    onAdClosed.Clear();
}

}  // namespace Vantor
