#include "services/AdsManager.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"

namespace Vantor {

void AdsManager::ShowBanner(EAdsPlacement placement, bool sendGameEvent) {
    if (_isShowBanner && !_isPendingShow && !_isHideBanner) return;
    if (!HasAdsService()) {
        engine::Debug::LogWarning("AdsManager -> ShowBanner");
        return;
    }
    _isShowBanner = true;
    _isHideBanner = false;
    _isPendingShow = false;
    if (sendGameEvent) onBannerShow.Invoke(true);
    if (!_service->ShowBanner(placement)) {
        _isPendingShow = true;
        GameLog::LogWarning("AdsManager -> ShowBanner: {0}", ToString(placement));
    }
}

void AdsManager::HideBanner(bool sendGameEvent) {
    if (!_isShowBanner) return;
    _isHideBanner = true;
    if (sendGameEvent) {
        _isShowBanner = false;
        onBannerShow.Invoke(false);
    }
    if (_service) _service->HideBanner();
    _isPendingShow = false;
}

void AdsManager::OnBannerLoaded() {
    onAdLoaded.Invoke(EAdsType::BANNER);
    if (_isPendingShow) ShowBanner(EAdsPlacement::Banner_Bottom, false);
}

float AdsManager::GetBannerHeight() { return std::round(engine::Screen::Dpi() * 50.0f / 160.0f) + 3.0f; }

bool AdsManager::IsReadyInterstitialAd(EAdsPlacement placement) {
    return _service && _service->IsReadyInterstitial(placement);
}

bool AdsManager::IsReadyRewardedAd(EAdsPlacement placement) { return _service && _service->IsReadyRewarded(placement); }

void AdsManager::Finish(EAdsShownResult result, const ShownCallback& callback, bool rewarded,
                        bool sendSuccessGameEvent, bool opened) {
    if (opened) onAdClosed.Invoke();
    if (result == EAdsShownResult::Shown) {
        GameEventsManager::LogActionHandler(rewarded ? EGameAction::Ads_Reward_Shown : EGameAction::Ads_Interstitial_Shown);
        if (sendSuccessGameEvent)
            GameEventsManager::LogActionHandler(rewarded ? EGameAction::Ads_Reward_Complete
                                                         : EGameAction::Ads_Interstitial_Complete);
    }
    if (callback) callback(result);
}

void AdsManager::ShowInterstitial(EAdsPlacement placement, ShownCallback callback, bool sendSuccessGameEvent) {
    if (!IsReadyInterstitialAd(placement)) {
        Finish(EAdsShownResult::Failed, callback, false, false, false);
        return;
    }
    onAdOpening.Invoke();
    StopGameTime();
    _service->ShowInterstitial(placement, [callback = std::move(callback), sendSuccessGameEvent](EAdsShownResult result) {
        RestoreGameTime();
        Finish(result, callback, false, sendSuccessGameEvent, true);
    });
}

void AdsManager::ShowRewardedVideo(EAdsPlacement placement, ShownCallback callback, bool sendSuccessGameEvent) {
    if (!IsReadyRewardedAd(placement)) {
        Finish(EAdsShownResult::Failed, callback, true, false, false);
        return;
    }
    onAdOpening.Invoke();
    _service->ShowRewarded(placement, [callback = std::move(callback), sendSuccessGameEvent](EAdsShownResult result) {
        Finish(result, callback, true, sendSuccessGameEvent, true);
    });
}

void AdsManager::StopGameTime() {
    if (_gameTimeStopped) return;
    _gameTimeStopped = true;
    _timeScaleBeforeAd = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    _restoreGameTime = CoroutineExecutor::GlobalExecute(RestoreGameTimeLater(MaxInterstitialPause));
}

void AdsManager::RestoreGameTime() {
    if (!_gameTimeStopped) return;
    _gameTimeStopped = false;
    engine::Time::SetTimeScale(_timeScaleBeforeAd);
    if (_restoreGameTime.IsRunning()) CoroutineExecutor::Stop(_restoreGameTime);
    _restoreGameTime = {};
}

engine::Routine AdsManager::RestoreGameTimeLater(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    _restoreGameTime = {};
    RestoreGameTime();
}

void AdsManager::SetService(std::unique_ptr<IAdsService> service) {
    _service = std::move(service);
    if (_service) EngineStatics::Register(&DropService);
}

void AdsManager::DropService() {
    _service.reset();
    _gameTimeStopped = false;
    _restoreGameTime = {};
}

void AdsManager::ResetStaticsForTests() {
    _service.reset();
    _gameTimeStopped = false;
    _restoreGameTime = {};
    _isShowBanner = false;
    _isHideBanner = false;
    _isPendingShow = false;
    onBannerShow.Clear();
    onAdOpening.Clear();
    onAdClosed.Clear();
    onAdLoaded.Clear();
}

}  // namespace Vantor
