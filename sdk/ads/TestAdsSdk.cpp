/*
 * Simulates an ad SDK with one load slot each for interstitials, rewarded videos and the banner.
 * Initialize marks the requested slots and starts their timers, the runner's tick counts them
 * down, and OnLoaded tells the listener. Showing a full-screen ad uses up its slot and opens an
 * overlay, whose closed callback reports the result and lets loading go on; the banner stays
 * loaded and is just shown or hidden. The object must be owned by a shared_ptr, since its
 * callbacks reach it through weak_from_this, and listeners are raw pointers that must stay valid
 * while they are set.
 */
#include "sdk/ads/TestAdsSdk.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "sdk/ads/TestAdOverlay.h"
#include "sdk/ads/TestAdOverlayPrefab.h"
#include "sdk/ads/TestAdsRunner.h"
#include "sdk/ads/TestBannerPrefab.h"

namespace sdk::ads {

// At 160 dpi one independent pixel is one screen pixel, so a 320 dpi screen gives 100 pixels and a
// 420 dpi screen 131.25, rounded to 131.
int TestAdsSdk::BannerHeightPixels() { return static_cast<int>(std::lround(engine::Screen::Dpi() * 50.0f / 160.0f)); }

// Both banner codes share one slot. Any other code gives null, which IsLoaded turns into false, so
// Show refuses it before the slot is dereferenced.
TestAdsSdk::Slot* TestAdsSdk::SlotOf(int adType) {
    switch (adType) {
        case AdType::INTERSTITIAL: return &_interstitial;
        case AdType::REWARDED_VIDEO: return &_rewarded;
        case AdType::BANNER:
        case AdType::BANNER_BOTTOM: return &_banner;
        default: return nullptr;
    }
}

void TestAdsSdk::Initialize(const std::string& appKey, int adTypes, bool hasConsent) {
    for (int type : {AdType::INTERSTITIAL, AdType::REWARDED_VIDEO, AdType::BANNER}) {
        Slot* slot = SlotOf(type);
        // A type counts as requested only if all its bits are in the mask. Calling Initialize
        // again can add types, but does not restart or unload those already wanted.
        if ((adTypes & type) != type || slot->wanted) continue;
        slot->wanted = true;
        slot->wait = LoadSeconds;
    }
    engine::Debug::LogFormat(
        "Test ads (no real advertisements) -> Initialize -> key set = {}, types = {}, consent = {}, "
        "networks disabled = {}, extra data = {}, debug log = {}",
        !appKey.empty(), adTypes, hasConsent, _disabledNetworks.size(), _extraData.size(),
        _logLevel == AdsLogLevel::Debug);
    EnsureRunner();
}

void TestAdsSdk::EnsureRunner() {
    // Outside play mode no runner is made and no load advances; ShowFullScreen calls this again in
    // case the runner is missing.
    if (_runner || !engine::Application::IsPlaying()) return;
    auto* go = engine::GameObject::Create("TestAdsSdk");
    engine::Object::DontDestroyOnLoad(go);
    auto* runner = go->AddComponent<TestAdsRunner>();
    // The runner outlives scene changes and may outlive this SDK, so it holds a weak pointer and
    // its ticks then do nothing.
    runner->onTick = [weak = weak_from_this()](float seconds) {
        if (auto self = weak.lock()) self->Tick(seconds);
    };
    _runner = runner;
}

void TestAdsSdk::Tick(float seconds) {
    for (int type : {AdType::INTERSTITIAL, AdType::REWARDED_VIDEO, AdType::BANNER}) {
        Slot* slot = SlotOf(type);
        if (!slot->wanted || slot->loaded) continue;
        // A full-screen ad loads its successor only once it has closed.
        if (type != AdType::BANNER && _overlay) continue;
        slot->wait -= seconds;
        // The tolerance ends a wait that rounding has left just above zero, rather than spending
        // another frame on it.
        if (slot->wait <= 1e-4f) OnLoaded(type);
    }
}

void TestAdsSdk::OnLoaded(int adType) {
    // Set before the listener is called, so the listener can already show the ad from inside its
    // callback.
    SlotOf(adType)->loaded = true;
    if (adType == AdType::INTERSTITIAL && _interstitialListener) _interstitialListener->onInterstitialLoaded(false);
    if (adType == AdType::REWARDED_VIDEO && _rewardedListener) _rewardedListener->onRewardedVideoLoaded(false);
    if (adType == AdType::BANNER && _bannerListener) _bannerListener->onBannerLoaded(BannerHeightPixels(), false);
}

bool TestAdsSdk::IsLoaded(int adType) {
    const Slot* slot = SlotOf(adType);
    return slot && slot->loaded;
}

bool TestAdsSdk::CanShow(int adType, const std::string&) {
    if (!IsLoaded(adType)) return false;
    // The banner may appear while a full-screen ad is up, but a second full-screen ad may not.
    return adType == AdType::BANNER || adType == AdType::BANNER_BOTTOM || !_overlay;
}

bool TestAdsSdk::Show(int adType, const std::string& placement) {
    if (!engine::Application::IsPlaying() || !CanShow(adType, placement)) return false;
    if (adType == AdType::BANNER || adType == AdType::BANNER_BOTTOM) return ShowBanner();
    return ShowFullScreen(adType, placement);
}

bool TestAdsSdk::ShowFullScreen(int adType, const std::string& placement) {
    const bool rewarded = adType == AdType::REWARDED_VIDEO;
    EnsureRunner();
    TestAdOverlay* overlay = TestAdOverlayPrefab::Build(rewarded ? "Rewarded video" : "Interstitial",
                                                        rewarded ? "Skip (no reward)" : "Skip");
    // The ad is used up as soon as it is shown. Its new wait of one second stands still while the
    // overlay exists, so the next one is ready about a second after closing.
    SlotOf(adType)->loaded = false;
    SlotOf(adType)->wait = LoadSeconds;
    _overlay = overlay;
    overlay->Play(rewarded ? RewardedSeconds : InterstitialSeconds,
                  [weak = weak_from_this(), adType](bool finished) {
                      if (auto self = weak.lock()) self->OnFullScreenClosed(adType, finished);
                  });
    // Activated only after Play has set zero opacity and stored the callback, so the first visible
    // frame begins the fade in.
    overlay->GetGameObject()->SetActive(true);
    engine::Debug::LogFormat("Test ads -> Show -> {} at '{}' (a test advertisement)", rewarded ? "rewarded video" : "interstitial",
                             placement);
    if (rewarded && _rewardedListener) _rewardedListener->onRewardedVideoShown();
    if (!rewarded && _interstitialListener) _interstitialListener->onInterstitialShown();
    return true;
}

void TestAdsSdk::OnFullScreenClosed(int adType, bool finished) {
    // Cleared before the listeners run, so another loaded full-screen ad can be shown from inside
    // their callbacks.
    _overlay = nullptr;
    engine::Debug::LogFormat("Test ads -> Closed -> {} {}", adType == AdType::REWARDED_VIDEO ? "rewarded video" : "interstitial",
                             finished ? "ran to its end" : "skipped");
    if (adType == AdType::REWARDED_VIDEO) {
        if (!_rewardedListener) return;
        // The reward comes before the close report. A skipped video gets only the close report,
        // with false.
        if (finished) _rewardedListener->onRewardedVideoFinished(1, "test");
        _rewardedListener->onRewardedVideoClosed(finished);
    } else if (_interstitialListener) {
        _interstitialListener->onInterstitialClosed();
    }
}

bool TestAdsSdk::ShowBanner() {
    _bannerWanted = true;
    // Built on the first show and reused afterwards, since Hide only deactivates it; the height is
    // therefore the one measured at that first show.
    if (!_bannerRoot) _bannerRoot = TestBannerPrefab::Build(BannerHeightPixels());
    _bannerRoot->SetActive(true);
    if (_bannerListener) _bannerListener->onBannerShown();
    return true;
}

void TestAdsSdk::Hide(int adType) {
    if (adType != AdType::BANNER && adType != AdType::BANNER_BOTTOM) return;
    _bannerWanted = false;
    if (_bannerRoot) _bannerRoot->SetActive(false);
}

void TestAdsSdk::Resume(int adType) {
    // Brings the banner back only if it was shown and not hidden since; Hide clears the wish, and
    // full-screen types are ignored.
    if ((adType == AdType::BANNER || adType == AdType::BANNER_BOTTOM) && _bannerWanted && IsLoaded(adType)) ShowBanner();
}

engine::GameObject* TestAdsSdk::Banner() const {
    engine::GameObject* root = _bannerRoot.Get();
    return root && root->ActiveSelf() ? root : nullptr;
}

}  // namespace sdk::ads
