/*
 * Drives the mediation SDK and matches its notifications to the callers waiting for a result. A
 * show stores its callback under the ad kind, and a later SDK notification, a refusal, a newer
 * show or HideBanner() takes it out again and answers it. The SDK may notify on its own threads,
 * so the callback map is guarded by a mutex, and results and events are posted to the main thread.
 * Posted events check that the adapter still lives, while posted results carry just the callback
 * and do not need it.
 */
#include "services/ads/AppodealAdsManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/platform/Application.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/GameLog.h"
#include "foundation/MonoBehaviourManager.h"
#include "services/AdsManager.h"
#include "services/ERemoteConfigKey.h"
#include "services/RemoteConfigController.h"
#include "services/RemoteConfigValues.h"
#include "services/ads/AdsAdapterSettings.h"

namespace Vantor::Ads {

using sdk::ads::AdType;
using RemoteConfigs::ERemoteConfigKey;

namespace {

// One row per placement: the built-in name, and the remote config key whose value may replace it.
// GetPlacement takes the first matching row, so a second row for the same placement would have no
// effect.
struct PlacementNames {
    EAdsPlacement placement;
    std::string_view name;
    std::optional<ERemoteConfigKey> remoteKey;
};

constexpr PlacementNames Placements[] = {
    {EAdsPlacement::Default, "default", ERemoteConfigKey::ads_placement_default},
    {EAdsPlacement::Interstitial_LevelEnd, "interstitial_level_end", ERemoteConfigKey::ads_placement_interstitial_level_end},
    {EAdsPlacement::Rewarded_LuckyWheel_Spin, "rewarded_video_daily_spin",
     ERemoteConfigKey::ads_placement_rewarded_lucky_wheel_spin},
    {EAdsPlacement::Rewarded_Game_Coins, "rewarded_game_coins", ERemoteConfigKey::ads_placement_rewarded_game_coins},
    {EAdsPlacement::Rewarded_Chest_Double, "rewarded_chest_double", ERemoteConfigKey::ads_placement_rewarded_chest_double},
    {EAdsPlacement::Banner_Bottom, "banner_bot_game", ERemoteConfigKey::ads_banner_bot_game},
};

// The mediation's network names, in its order; "engine_ads" is the engine vendor's own network.
constexpr std::array<std::string_view, 30> Networks = {
    "adcolony", "admob",   "amazon_ads", "applovin", "appnexus", "appodeal", "appodealx", "chartboost",
    "facebook", "flurry",  "inmobi",     "inner-active", "ironsource", "my_target", "mintegral", "mopub",
    "mraid",    "mraid_va", "nast",      "ogury",    "openx",    "pubnative", "smaato",   "startapp",
    "tapjoy",   "engine_ads", "vast",    "vpaid",    "vungle",   "yandex",
};

// The networks each group keeps; none for NONE, and ALL disables nothing.
std::vector<std::string_view> GroupNetworks(EAdsGroup group) {
    switch (group) {
        case EAdsGroup::ADMOB: return {"admob"};
        case EAdsGroup::FACEBOOK: return {"facebook"};
        case EAdsGroup::ENGINE_ADS: return {"engine_ads"};
        case EAdsGroup::APLOVIN: return {"applovin"};
        case EAdsGroup::IRON_SOURCE: return {"ironsource"};
        case EAdsGroup::APPODEAL: return {"appodeal", "appodealx"};
        case EAdsGroup::YANDEX: return {"yandex"};
        case EAdsGroup::MY_TARGET: return {"my_target"};
        // ALL also lands here and gets an empty list, which on its own would mean "keep nothing";
        // NetworksToDisable therefore handles ALL before asking.
        default: return {};
    }
}

// Booleans in log lines read "True" / "False".
const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

AppodealAdsManager::AppodealAdsManager(std::string appKey, bool debug, std::shared_ptr<sdk::ads::IAdsSdk> sdk)
    : _appKey(std::move(appKey)), _isDebug(debug), _sdk(std::move(sdk)) {
    CoroutineExecutor::Instance();  // the main-thread queue that the notifications go through
    if (MonoBehaviourManager* lifecycle = MonoBehaviourManager::Instance()) {
        _lifecycle = lifecycle;
        // The handler captures this, so the token is kept for the destructor to remove it.
        _focusToken = lifecycle->onApplicationFocus.Add([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    }
}

// Cuts every path by which others could call into a destroyed adapter. The SDK is shared and may
// live longer, so its three listeners are cleared too; the lifecycle manager may already be gone,
// hence the test.
AppodealAdsManager::~AppodealAdsManager() {
    if (_lifecycle) _lifecycle->onApplicationFocus.Remove(_focusToken);
    if (!_sdk) return;
    _sdk->SetInterstitialCallbacks(nullptr);
    _sdk->SetRewardedVideoCallbacks(nullptr);
    _sdk->SetBannerCallbacks(nullptr);
}

std::span<const std::string_view> AppodealAdsManager::AdsNetworks() { return Networks; }

std::string AppodealAdsManager::GetPlacement(EAdsPlacement placement) {
    for (const auto& entry : Placements) {
        if (entry.placement != placement) continue;
        if (entry.remoteKey) {
            // An empty or unset remote value falls back to the table: Rewarded_LuckyWheel_Spin
            // then gives "rewarded_video_daily_spin".
            std::string remote = RemoteConfigs::RemoteConfigController::GetValue<std::string>(*entry.remoteKey, "");
            if (!remote.empty()) return remote;
        }
        return std::string(entry.name);
    }
    return "";
}

// Works by exclusion: every known network that the group does not keep is returned. ADMOB keeps
// one of the 30 and disables 29, APPODEAL keeps two and disables 28, and NONE disables all 30. A
// kept name must be spelled exactly as in Networks, or that network is disabled as well.
std::vector<std::string_view> AppodealAdsManager::NetworksToDisable(EAdsGroup group) {
    if (group == EAdsGroup::ALL) return {};
    const std::vector<std::string_view> kept = GroupNetworks(group);
    std::vector<std::string_view> disabled;
    for (std::string_view network : Networks)
        if (std::find(kept.begin(), kept.end(), network) == kept.end()) disabled.push_back(network);
    return disabled;
}

// The three helpers use _sdk without testing it, so the check for a missing SDK has to stay first.
// Log level, network limits and targeting data are handed over before the SDK starts.
void AppodealAdsManager::Initialize() {
    if (!_sdk) {
        GameLog::LogWarning("AppodealAdsManager -> Initialize -> no advertising SDK on this platform");
        return;
    }
    Configure();
    DisableNetworks();
    CheckExtraData();
    _sdk->Initialize(_appKey, AdTypesMask, true);
    _sdk->SetInterstitialCallbacks(this);
    _sdk->SetRewardedVideoCallbacks(this);
    _sdk->SetBannerCallbacks(this);
}

void AppodealAdsManager::Configure() {
    _sdk->SetLogLevel(_isDebug ? sdk::ads::AdsLogLevel::Debug : sdk::ads::AdsLogLevel::None);
    _sdk->SetBannerAnimation(false);
    _sdk->SetBannerBackground(false);
    _sdk->SetSmartBanners(false);
    _sdk->DisableLocationPermissionCheck();
    _sdk->DisableWriteExternalStoragePermissionCheck();
    _sdk->MuteVideosIfCallsMuted(true);
}

void AppodealAdsManager::DisableNetworks() {
    for (std::string_view network : NetworksToDisable(AdsAdapterSettings::AdsGroup()))
        _sdk->DisableNetwork(std::string(network));
}

// Empty values are not sent. The attribution id goes out under two keys with the same value.
void AppodealAdsManager::CheckExtraData() {
    if (const std::string group = RemoteConfigs::RemoteConfigValues::ab_test_group_name(); !group.empty())
        _sdk->SetExtraData("keywords", group);
    if (const std::string id = AdsAdapterSettings::AttributionId(); !id.empty()) {
        _sdk->SetExtraData("appsflyer_id", id);
        _sdk->SetExtraData("attribution_id", id);
    }
}

// Ready means that an ad of this kind is loaded and that the SDK allows it for the resolved
// placement. Without an SDK the answer is false.
bool AppodealAdsManager::CanAds(int adType, EAdsPlacement placement) {
    return _sdk && _sdk->IsLoaded(adType) && _sdk->CanShow(adType, GetPlacement(placement));
}

bool AppodealAdsManager::CanInterstitial(EAdsPlacement placement) { return CanAds(AdType::INTERSTITIAL, placement); }
bool AppodealAdsManager::CanReward(EAdsPlacement placement) { return CanAds(AdType::REWARDED_VIDEO, placement); }
bool AppodealAdsManager::CanBanner(EAdsPlacement placement) { return CanAds(AdType::BANNER, placement); }

// Returns whether the SDK accepted the show; the result itself comes later through the callback.
// On a refusal the slot is rolled back. Example: show 7 is on screen and show 8 is asked for, so
// the slot holds 8 and `replaced` holds 7. If the SDK refuses, 8 is answered Failed and 7 returns
// to the slot; if it accepts, 7 is answered Failed.
bool AppodealAdsManager::ShowAds(int adType, EAdsPlacement placement, ShownCallback callback) {
    std::uint64_t show = 0;
    // Stored before the SDK is called, because a notification can come from another thread before
    // Show returns and must find the callback.
    PendingCallback replaced = AddCallback(adType, std::move(callback), show);
    if (!_sdk || !_sdk->Show(adType, GetPlacement(placement))) {
        ShownCallback refused;
        {
            // The lock is not held during the SDK's Show, so a notification that arrives inside
            // that call can take it without a deadlock.
            std::lock_guard<std::mutex> lock(_callbacksLock);
            const auto it = _callbacks.find(adType);
            // The slot may have changed while the SDK was working: a notification may have emptied
            // it or another show may have filled it. The number makes sure that only this show's
            // own callback is withdrawn.
            if (it != _callbacks.end() && it->second.show == show) {
                refused = std::move(it->second.callback);
                _callbacks.erase(it);
            }
            // The ad on screen keeps its own callback.
            if (replaced.show != 0 && _callbacks.find(adType) == _callbacks.end())
                _callbacks[adType] = std::move(replaced);
        }
        Answer(std::move(refused), EAdsShownResult::Failed);
        return false;
    }
    // The new show took the kind's place: the caller of the one it replaced is not left waiting.
    Answer(std::move(replaced.callback), EAdsShownResult::Failed);
    return true;
}

bool AppodealAdsManager::ShowInterstitial(EAdsPlacement placement, ShownCallback callback) {
    return ShowAds(AdType::INTERSTITIAL, placement, std::move(callback));
}

bool AppodealAdsManager::ShowReward(EAdsPlacement placement, ShownCallback callback) {
    return ShowAds(AdType::REWARDED_VIDEO, placement, std::move(callback));
}

// The callback is filed under BANNER_BOTTOM, and HideBanner must use the same key to find it.
bool AppodealAdsManager::ShowBanner(EAdsPlacement placement, ShownCallback callback) {
    return ShowAds(AdType::BANNER_BOTTOM, placement, std::move(callback));
}

// A banner callback still waiting is answered Skipped. With none pending, CheckCallback does
// nothing and the SDK is still told to hide.
void AppodealAdsManager::HideBanner() {
    CheckCallback(AdType::BANNER_BOTTOM, EAdsShownResult::Skipped);
    if (_sdk) _sdk->Hide(AdType::BANNER_BOTTOM);
}

AppodealAdsManager::PendingCallback AppodealAdsManager::AddCallback(int adType, ShownCallback callback,
                                                                    std::uint64_t& show) {
    std::lock_guard<std::mutex> lock(_callbacksLock);
    // Numbers start at 1, which leaves 0 to mean an empty slot.
    show = ++_shows;
    // For a kind without an entry, operator[] creates one with show 0, so the caller can tell that
    // nothing was replaced.
    PendingCallback& slot = _callbacks[adType];
    PendingCallback replaced = std::move(slot);
    slot = {show, std::move(callback)};
    return replaced;
}

// Finishes the pending show of one kind. The entry leaves the map under the lock, so a second
// notification for the same show finds nothing and the caller is answered once. Posting happens
// after the lock is released.
void AppodealAdsManager::CheckCallback(int adType, EAdsShownResult adResult) {
    ShownCallback callback;
    {
        std::lock_guard<std::mutex> lock(_callbacksLock);
        const auto it = _callbacks.find(adType);
        if (it == _callbacks.end()) return;
        callback = std::move(it->second.callback);
        _callbacks.erase(it);
    }
    Answer(std::move(callback), adResult);
}

// Takes the callback by value and moves it into the task, which therefore does not depend on the
// adapter. An empty callback is ignored, and once the application is quitting results are dropped.
void AppodealAdsManager::Answer(ShownCallback callback, EAdsShownResult adResult) {
    if (!callback || engine::Application::IsQuitting()) return;
    CoroutineExecutor::RunOnMainThread([callback = std::move(callback), adResult] { callback(adResult); });
}

// The task holds a raw this, so it also carries a weak reference to _life, which dies with the
// adapter. A task that runs after that does nothing.
void AppodealAdsManager::Post(void (BaseAdsAdapter::*notify)(EAdsType), int adType) {
    if (engine::Application::IsQuitting()) return;
    CoroutineExecutor::RunOnMainThread([this, life = std::weak_ptr<int>(_life), notify, adType] {
        if (life.lock()) (this->*notify)(static_cast<EAdsType>(adType));
    });
}

// These int overloads post to the main thread; the base versions with the same names take EAdsType
// and run where they are called. That is why the listeners below cast the kind to int: without the
// cast the base version would be chosen and run on the SDK's thread.
void AppodealAdsManager::OnAdOpened(int adType) { Post(&BaseAdsAdapter::OnAdOpened, adType); }
void AppodealAdsManager::OnAdClosed(int adType) { Post(&BaseAdsAdapter::OnAdClosed, adType); }
void AppodealAdsManager::OnAdLoaded(int adType) { Post(&BaseAdsAdapter::OnAdLoaded, adType); }

void AppodealAdsManager::OnApplicationFocus(bool hasFocus) {
    // Returning to the game resumes the banner only if the ads manager counts it as shown, so a
    // hidden banner is left alone.
    if (hasFocus && AdsManager::IsShowBanner() && _sdk) _sdk->Resume(AdType::BANNER_BOTTOM);
}

// Despite the name, this switch also covers the rewarded video lines; the banner notifications log
// without asking it.
bool AppodealAdsManager::InterstitialLogs() { return AdsManager::EnableLogs; }

void AppodealAdsManager::onInterstitialLoaded(bool isPrecache) {
    if (InterstitialLogs()) GameLog::Log("AppodealAdsManager -> onInterstitialLoaded: isPrecache = {0}", Text(isPrecache));
    OnAdLoaded(static_cast<int>(EAdsType::INTERSTITIAL));
}

// Loading has no caller waiting for a result, so a failed load is logged and leaves any pending
// callback in place.
void AppodealAdsManager::onInterstitialFailedToLoad() {
    if (InterstitialLogs()) GameLog::LogWarning("AppodealAdsManager -> onInterstitialFailedToLoad");
}

// Answers the caller but raises no closed event.
void AppodealAdsManager::onInterstitialShowFailed() {
    if (InterstitialLogs()) GameLog::LogWarning("AppodealAdsManager -> onInterstitialShowFailed");
    CheckCallback(AdType::INTERSTITIAL, EAdsShownResult::Failed);
}

void AppodealAdsManager::onInterstitialShown() {
    if (InterstitialLogs()) GameLog::Log("AppodealAdsManager -> onInterstitialShown");
    OnAdOpened(static_cast<int>(EAdsType::INTERSTITIAL));
}

// An interstitial that closes counts as Shown, as this notification has no "finished" flag. The
// result is posted before the closed event.
void AppodealAdsManager::onInterstitialClosed() {
    if (InterstitialLogs()) GameLog::Log("AppodealAdsManager -> onInterstitialClosed");
    CheckCallback(AdType::INTERSTITIAL, EAdsShownResult::Shown);
    OnAdClosed(static_cast<int>(EAdsType::INTERSTITIAL));
}

void AppodealAdsManager::onInterstitialClicked() {
    if (InterstitialLogs()) GameLog::Log("AppodealAdsManager -> onInterstitialClicked");
}

void AppodealAdsManager::onInterstitialExpired() {
    if (InterstitialLogs()) GameLog::LogWarning("AppodealAdsManager -> onInterstitialExpired");
}

void AppodealAdsManager::onRewardedVideoLoaded(bool precache) {
    if (InterstitialLogs()) GameLog::Log("AppodealAdsManager -> onRewardedVideoLoaded: precache = {0}", Text(precache));
    OnAdLoaded(static_cast<int>(EAdsType::REWARDED_VIDEO));
}

void AppodealAdsManager::onRewardedVideoFailedToLoad() {
    if (InterstitialLogs()) GameLog::LogWarning("AppodealAdsManager -> onRewardedVideoFailedToLoad");
}

void AppodealAdsManager::onRewardedVideoShowFailed() {
    if (InterstitialLogs()) GameLog::LogWarning("AppodealAdsManager -> onRewardedVideoShowFailed");
    CheckCallback(AdType::REWARDED_VIDEO, EAdsShownResult::Failed);
}

void AppodealAdsManager::onRewardedVideoShown() {
    if (InterstitialLogs()) GameLog::Log("AppodealAdsManager -> onRewardedVideoShown");
    OnAdOpened(static_cast<int>(EAdsType::REWARDED_VIDEO));
}

// Gives no result: the reward is decided in onRewardedVideoClosed, which also learns of videos
// that were cut short.
void AppodealAdsManager::onRewardedVideoFinished(double amount, const std::string& name) {
    if (InterstitialLogs())
        GameLog::Log("AppodealAdsManager -> onRewardedVideoFinished: amount = {0}, name = {1}", amount, name);
}

void AppodealAdsManager::onRewardedVideoClosed(bool finished) {
    if (InterstitialLogs()) GameLog::Log("AppodealAdsManager -> onRewardedVideoClosed: finished = {0}", Text(finished));
    // Only a finished video counts as Shown; leaving early gives Skipped, so the caller can tell
    // whether a reward is due.
    CheckCallback(AdType::REWARDED_VIDEO, finished ? EAdsShownResult::Shown : EAdsShownResult::Skipped);
    OnAdClosed(static_cast<int>(EAdsType::REWARDED_VIDEO));
}

void AppodealAdsManager::onRewardedVideoExpired() {
    if (InterstitialLogs()) GameLog::LogWarning("AppodealAdsManager -> onRewardedVideoExpired");
}

void AppodealAdsManager::onRewardedVideoClicked() {
    if (InterstitialLogs()) GameLog::Log("AppodealAdsManager -> onRewardedVideoClicked");
}

// The only banner notification that raises an event. The four below just log, so a banner's
// callback waits until the banner is hidden or another banner show replaces it.
void AppodealAdsManager::onBannerLoaded(int height, bool isPrecache) {
    GameLog::Log("AppodealAdsManager -> onBannerLoaded: height = {0} isPrecache = {1}", height, Text(isPrecache));
    OnAdLoaded(static_cast<int>(EAdsType::BANNER));
}

void AppodealAdsManager::onBannerFailedToLoad() { GameLog::Log("AppodealAdsManager -> onBannerFailedToLoad"); }
void AppodealAdsManager::onBannerShown() { GameLog::Log("AppodealAdsManager -> onBannerShown"); }
void AppodealAdsManager::onBannerClicked() { GameLog::Log("AppodealAdsManager -> onBannerClicked"); }
void AppodealAdsManager::onBannerExpired() { GameLog::Log("AppodealAdsManager -> onBannerExpired"); }

}  // namespace Vantor::Ads
