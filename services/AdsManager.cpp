/*
 * Routes show requests to the adapter and turns its answers into callbacks, game actions and
 * analytics. Banner state is kept in static flags, partly shared with AdsLinks, so a refused
 * banner can be retried when one loads. Interstitials also stop game time until the answer arrives
 * or a real-time limit passes. Answers that arrive while a show is still starting are held back,
 * so the start is always announced before the result.
 */
#include "services/AdsManager.h"

#include <optional>

#include "engine/core/Time.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/ui/BannerHeight.h"
#include "services/AdsBannerController.h"
#include "services/AnalyticsController.h"
#include "services/ads/AdsServiceAdapter.h"
#include "services/ads/BaseAdsAdapter.h"

namespace Vantor {

namespace {

// A show's answer may come while the adapter is still starting the show (a service that answers
// at once); it is then handled right after the start has been announced.
struct ShowAnswer {
    // True until the adapter's show call returns; answers arriving before that are parked in
    // early.
    bool starting = true;
    std::optional<EAdsShownResult> early;
};

using Handler = void (*)(EAdsShownResult, bool, const AdsManager::ShownCallback&);

// The returned callback shares ownership of the answer state, so it stays valid when the adapter
// calls back long after the show function has returned. Only the first early answer is kept.
Ads::BaseAdsAdapter::ShownCallback AnswerHandler(const std::shared_ptr<ShowAnswer>& answer, Handler handler,
                                                 bool sendSuccessGameEvent, AdsManager::ShownCallback callback) {
    return [answer, handler, sendSuccessGameEvent, callback = std::move(callback)](EAdsShownResult result) {
        if (answer->starting) {
            if (!answer->early) answer->early = result;
            return;
        }
        handler(result, sendSuccessGameEvent, callback);
    };
}

}  // namespace

AdsManager::AdsManager(std::unique_ptr<Ads::BaseAdsAdapter> adsAdapter) : _adsAdapter(std::move(adsAdapter)) {
    // Must come before the adapter starts and the banner rule runs, since both the rule and the
    // static show functions look for the instance.
    MakeSingleton();
    LinkFoundation();
    if (_adsAdapter) {
        // Subscribed before Initialize so that a load reported during initialisation is not
        // missed.
        _adsAdapter->onAdOpened.Add(this, &AdsManager::OnAdapterOpened);
        _adsAdapter->onAdClosed.Add(this, &AdsManager::OnAdapterClosed);
        _adsAdapter->onAdLoaded.Add(this, &AdsManager::OnAdapterLoaded);
        _adsAdapter->Initialize();
    }
    Ads::AdsBannerController::CheckShowAdsBanner(true);
    // Removing first keeps the static handler registered once, however many managers are built.
    GameEventsManager::onHappenedGlobalAction.Remove(&AdsManager::OnGameEventsHandler);
    GameEventsManager::onHappenedGlobalAction.Add(&AdsManager::OnGameEventsHandler);
}

AdsManager::~AdsManager() {
    // A manager that has been replaced as the instance must not unhook the handler or end the wait
    // now belonging to its successor.
    if (_instance != this) return;
    _instance = nullptr;
    GameEventsManager::onHappenedGlobalAction.Remove(&AdsManager::OnGameEventsHandler);
    StopWaitAds();
}

AdsManager& AdsManager::Create(std::unique_ptr<Ads::BaseAdsAdapter> adsAdapter) {
    // The old manager goes first, so its adapter is gone before the new one initialises.
    _owned.reset();
    EngineStatics::Register(&DropService);
    _owned.reset(new AdsManager(std::move(adsAdapter)));
    return *_owned;
}

void AdsManager::OnChangeHasNoAds(bool) { Ads::AdsBannerController::CheckShowAdsBanner(true); }

void AdsManager::OnGameEventsHandler(EGameAction action, const std::any& data) {
    // The flag's value is not used: it only has to be a bool, and the rule reads the no-ads state
    // itself.
    if (action != EGameAction::Player_HasNoAds || !std::any_cast<bool>(&data)) return;
    Ads::AdsBannerController::CheckShowAdsBanner(true);
}

void AdsManager::OnAdapterOpened(EAdsType) { onAdOpening.Invoke(); }
void AdsManager::OnAdapterClosed(EAdsType) { onAdClosed.Invoke(); }

void AdsManager::OnAdapterLoaded(EAdsType type) {
    if (type == EAdsType::BANNER) OnBannerLoaded();
    else onAdLoaded.Invoke(type);
}

void AdsManager::OnBannerLoaded() {
    onAdLoaded.Invoke(EAdsType::BANNER);
    // Needs both flags: a banner hidden since the refusal has the retry flag cleared and stays
    // hidden.
    if (_isShowBanner && _needShowBanner) ShowBanner(EAdsPlacement::Banner_Bottom, true);
}

void AdsManager::ShowBanner(EAdsPlacement placement, bool sendGameEvent) {
    // Nothing to do when the banner is wanted, was accepted and is not hidden. A refused or
    // temporarily hidden one goes on to the adapter again.
    if (_isShowBanner && !_needShowBanner && !_isHideBanner) return;
    if (!_instance || !_instance->_adsAdapter) {
        GameLog::LogWarning("AdsManager -> ShowBanner");
        return;
    }
    _isShowBanner = true;
    // Cleared before the adapter is called, so a banner load reported from inside that call does
    // not start a nested show.
    _needShowBanner = false;
    _isHideBanner = false;
    if (sendGameEvent) onBannerShow.Invoke(true);
    const bool accepted = _instance->_adsAdapter->ShowBanner(placement, [](EAdsShownResult result) {
        if (EnableLogs) GameLog::Log("AdsManager -> OnShowBanner: {0}", ToString(result));
    });
    if (accepted) {
        if (EnableLogs) GameLog::Log("AdsManager -> Show ShowBanner");
        return;
    }
    // The banner stays marked as wanted, which together with this flag lets OnBannerLoaded try
    // again.
    _needShowBanner = true;
    if (EnableLogs) GameLog::LogWarning("AdsManager -> ShowBanner: {0}", "False");
}

void AdsManager::HideBanner(bool sendGameEvent) {
    if (!_isShowBanner) return;
    if (EnableLogs) GameLog::Log("AdsManager -> HideBanner");
    _isHideBanner = true;
    if (sendGameEvent) {
        // Without the game event the banner stays wanted, so IsShowBanner remains true while a
        // popup covers it and a later ShowBanner brings it back.
        _isShowBanner = false;
        onBannerShow.Invoke(false);
    }
    if (_instance && _instance->_adsAdapter) _instance->_adsAdapter->HideBanner();
    // Drops a pending retry; otherwise the next banner load would show it again.
    _needShowBanner = false;
}

void AdsManager::LinkFoundation() {
    AdsLinks::showBottomBanner = [](bool sendGameEvent) { ShowBanner(EAdsPlacement::Banner_Bottom, sendGameEvent); };
    AdsLinks::hideBanner = &HideBanner;
}

float AdsManager::GetBannerHeight() { return UI::BannerHeight::InPixels(); }

bool AdsManager::IsReadyInterstitialAd(EAdsPlacement placement) {
    return _instance && _instance->_adsAdapter && _instance->_adsAdapter->CanInterstitial(placement);
}

bool AdsManager::IsReadyRewardedAd(EAdsPlacement placement) {
    return _instance && _instance->_adsAdapter && _instance->_adsAdapter->CanReward(placement);
}

bool AdsManager::IsReadyBannerAd(EAdsPlacement placement) {
    return _instance && _instance->_adsAdapter && _instance->_adsAdapter->CanBanner(placement);
}

void AdsManager::ShowInterstitial(EAdsPlacement placement, ShownCallback callback, bool sendSuccessGameEvent) {
    if (!_instance || !_instance->_adsAdapter) {
        if (callback) callback(EAdsShownResult::Failed);
        GameLog::LogWarning("AdsManager -> ShowInterstitial");
        return;
    }
    const auto answer = std::make_shared<ShowAnswer>();
    const Handler handler = [](EAdsShownResult result, bool sendSuccess, const ShownCallback& done) {
        // Game time is released before the caller's callback runs, so whatever the callback starts
        // is not frozen.
        StopWaitAds();
        OnShowInterstitial(result, sendSuccess, done);
    };
    const bool accepted = _instance->_adsAdapter->ShowInterstitial(
        placement, AnswerHandler(answer, handler, sendSuccessGameEvent, callback));
    // From here on, answers go straight to the handler.
    answer->starting = false;
    if (accepted) {
        GameLog::Log("AdsManager -> Show Interstitial");
        GameEventsManager::LogActionHandler(EGameAction::Ads_Interstitial_Shown);
        Analytics::AnalyticsController::TrackInterstitialShown(Analytics::EAnalyticsFlags::AppMetrica);
        StartWaitAds(MaxInterstitialPause);
    } else {
        GameLog::LogWarning("AdsManager -> ShowInterstitial: {0}", "False");
        Analytics::AnalyticsController::TrackInterstitialShowFailed(Analytics::EAnalyticsFlags::AppMetrica);
    }
    // Handled after StartWaitAds, because the handler ends the wait. In the opposite order, an
    // immediate answer would leave game time stopped for the full 15 seconds.
    if (answer->early) handler(*answer->early, sendSuccessGameEvent, callback);
}

void AdsManager::OnShowInterstitial(EAdsShownResult result, bool sendSuccessGameEvent, const ShownCallback& callback) {
    GameLog::Log("AdsManager -> Complete Interstitial: {0}", ToString(result));
    if (result == EAdsShownResult::Shown && sendSuccessGameEvent)
        GameEventsManager::LogActionHandler(EGameAction::Ads_Interstitial_Complete);
    // Every result is tracked here, while rewarded videos track completion only for Shown.
    Analytics::AnalyticsController::TrackInterstitialComplete(result, Analytics::GameEventProviders);
    if (callback) callback(result);
}

void AdsManager::ShowRewardedVideo(EAdsPlacement placement, ShownCallback callback, bool sendSuccessGameEvent) {
    if (!_instance || !_instance->_adsAdapter) {
        if (callback) callback(EAdsShownResult::Failed);
        GameLog::LogWarning("AdsManager -> RewardedVideo");
        return;
    }
    // Follows the same early-answer scheme as interstitials, but does not hold game time.
    const auto answer = std::make_shared<ShowAnswer>();
    const bool accepted = _instance->_adsAdapter->ShowReward(
        placement, AnswerHandler(answer, &OnShowRewarded, sendSuccessGameEvent, callback));
    answer->starting = false;
    if (accepted) {
        if (EnableLogs) GameLog::Log("AdsManager -> Show RewardedVideo");
        GameEventsManager::LogActionHandler(EGameAction::Ads_Reward_Shown);
        Analytics::AnalyticsController::TrackRewardedShown(Analytics::EAnalyticsFlags::AppMetrica);
    } else {
        if (EnableLogs) GameLog::LogWarning("AdsManager -> ShowRewardedVideo: {0}", "False");
        Analytics::AnalyticsController::TrackRewardedShowFailed(Analytics::EAnalyticsFlags::AppMetrica);
    }
    if (answer->early) OnShowRewarded(*answer->early, sendSuccessGameEvent, callback);
}

void AdsManager::OnShowRewarded(EAdsShownResult result, bool sendSuccessGameEvent, const ShownCallback& callback) {
    if (EnableLogs) GameLog::Log("AdsManager -> Complete RewardedVideo: {0}", ToString(result));
    if (result == EAdsShownResult::Shown) {
        Analytics::AnalyticsController::TrackRewardedComplete(result, Analytics::GameEventProviders);
        if (sendSuccessGameEvent) GameEventsManager::LogActionHandler(EGameAction::Ads_Reward_Complete);
    }
    if (callback) callback(result);
}

void AdsManager::StartWaitAds(float seconds) {
    // An older timer would release time too early: started 10 seconds before a second wait, it
    // would end that one after 5 seconds instead of 15.
    if (_isWaitingAds && _waitAds.IsRunning()) CoroutineExecutor::Stop(_waitAds);
    _isWaitingAds = true;
    _waitAds = CoroutineExecutor::GlobalExecute(WaitAds(seconds));
    engine::Time::SetTimeScale(0);
}

void AdsManager::StopWaitAds() {
    // An answer that comes after the limit finds no wait and leaves the time scale alone, whatever
    // the game has set it to since.
    if (!_isWaitingAds) return;
    if (_waitAds.IsRunning()) CoroutineExecutor::Stop(_waitAds);
    _isWaitingAds = false;
    _waitAds = {};
    engine::Time::SetTimeScale(1);
}

engine::Routine AdsManager::WaitAds(float seconds) {
    // Must count real time: the time scale is 0 during the wait, so a wait in game time would
    // never end.
    co_await engine::WaitForSecondsRealtime(seconds);
    // The limit passed: game time runs again, the result may still come.
    _isWaitingAds = false;
    _waitAds = {};
    engine::Time::SetTimeScale(1);
}

void AdsManager::SetService(std::unique_ptr<IAdsService> service) {
    // Null stops here, leaving no manager.
    _owned.reset();
    if (service) Create(std::make_unique<Ads::AdsServiceAdapter>(std::move(service)));
}

void AdsManager::DropService() {
    _owned.reset();
    // A manager constructed directly rather than through Create is not owned here, so resetting
    // the owner does not clear the instance.
    _instance = nullptr;
    _isWaitingAds = false;
    _waitAds = {};
}

void AdsManager::ResetStaticsForTests() {
    // Dropped first, while the listeners are still attached; the banner flags and events are
    // cleared afterwards, so nothing carries over into the next test.
    DropService();
    LinkFoundation();
    _isShowBanner = false;
    _isHideBanner = false;
    _needShowBanner = false;
    onBannerShow.Clear();
    onAdOpening.Clear();
    onAdClosed.Clear();
    onAdLoaded.Clear();
}

}  // namespace Vantor
