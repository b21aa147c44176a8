/*
 * Takes a half-size picture of the game, shows it in a popup and hands it to the share service as
 * a PNG. Control runs from Show through CreateScreenshot to OnBeforeShow, which puts the render
 * texture on screen; a share press reads its pixels and writes the file, and the texture is
 * released once the popup has hidden. The unlocked flag and the last share time are static, cached
 * from the player prefs, and changes to them raise static events. A share press only marks the
 * reward; OnBeforeHide pays it.
 */
#include "gameplay/popups/ScreenSharingUI.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasDrawer.h"
#include "foundation/CountActionHandler.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/ui/GraphicsAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"
#include "gameplay/effects/EffectsManager.h"
#include "gameplay/popups/PopupWidgets.h"
#include "gameplay/screen/TapFeedback.h"
#include "sdk/share/ShareService.h"
#include "services/AnalyticsController.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

namespace {
constexpr auto ShareMask = Analytics::EAnalyticsFlags::AppMetrica;
}  // namespace

// The boundary counts as passed: with exactly 24 hours since the last share this is already true.
// That is what makes the default of LastTimeSharing, now minus one day, count as rewardable at
// once.
bool ScreenSharingUI::CanReward() {
    return LastTimeSharing() + engine::TimeSpan::FromDays(1) <= engine::Clock::UtcNow();
}

// Setting the value it already has neither writes the pref nor raises the event, so listeners hear
// real changes only.
void ScreenSharingUI::SetCanShareScreen(bool value) {
    if (_canShareScreen == value) return;
    _canShareScreen = value;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::can_share_screen, value);
    onChangeShownState.Invoke(value);
}

// MinValue marks the cache as not loaded yet. The first call fills it from the prefs, and later
// calls return the cached time until OnDestroy puts MinValue back.
engine::DateTime ScreenSharingUI::LastTimeSharing() {
    if (_lastTimeSharing == engine::DateTime::MinValue())
        _lastTimeSharing = PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::last_share_screen_time,
                                                           engine::Clock::UtcNow() - engine::TimeSpan::FromDays(1));
    return _lastTimeSharing;
}

// The comparison goes through LastTimeSharing() so that a saved time is loaded before it is judged
// equal. The event is raised last, because CanReward() must already see the new time.
void ScreenSharingUI::SetLastTimeSharing(engine::DateTime value) {
    if (LastTimeSharing() == value) return;
    _lastTimeSharing = value;
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_share_screen_time, value);
    onChangeRewardState.Invoke(CanReward());
}

void ScreenSharingUI::Setup(engine::Canvas* flashCanvas, engine::Graphic* flashImage, engine::Button* shareButton,
                            engine::RawImage* rawImage, engine::AspectRatioFitter* fitter, engine::Text* description) {
    _waiteFadeCanvas = flashCanvas;
    _whiteFadeImage = flashImage;
    _shareButton = shareButton;
    _rawImage = rawImage;
    _aspectRatioFitter = fitter;
    _descriptionText = description;
}

// The unlock flag is read from the prefs here, so CanShareScreen() reports false until a first
// Awake has run or the setter was called. The shuffle handler is registered only while sharing is
// still locked and no handler exists.
void ScreenSharingUI::Awake() {
    IResourcesPopupScreen::Awake();
    _canShareScreen = PlayerPrefsManager::GetBool(EPlayerPrefsKey::can_share_screen);
    if (_canShareScreen || _shuffledBySessionHandler) return;
    // The callback holds a checked Ref, not a bare this: the events manager also receives the
    // handler, and a call that comes after the popup is gone must do nothing.
    engine::Ref<ScreenSharingUI> self(this);
    _shuffledBySessionHandler = std::make_shared<CountActionHandler>(
        EGameAction::Shuffle_Finish, EGameAction::SessionStart, 1, 0.0f, [self](IActionHandler* handler) {
            if (self) self->OnShuffledHandler(handler);
        });
    GameEventsManager::AddActionHandler(_shuffledBySessionHandler);
}

void ScreenSharingUI::Start() {
    IResourcesPopupScreen::Start();
    if (_shareButton) _shareButton->onClick.Add(this, &ScreenSharingUI::OnShareButtonClick);
}

void ScreenSharingUI::OnShuffledHandler(IActionHandler*) {
    if (_shuffledBySessionHandler) GameEventsManager::AddActionHandler(_shuffledBySessionHandler);
    SetCanShareScreen(true);
}

// Both events are static and would outlive this object, so clearing them drops every subscriber,
// not just this popup's own; listeners have to subscribe again afterwards. The handler is taken
// out of the events manager before the local pointer to it is reset.
void ScreenSharingUI::OnDestroy() {
    IResourcesPopupScreen::OnDestroy();
    ReleaseRenderTexture();
    _lastTimeSharing = engine::DateTime::MinValue();
    onChangeRewardState.Clear();
    onChangeShownState.Clear();
    UI::SequenceExtensions::SafeKill(_screenSequence);
    if (_shuffledBySessionHandler) {
        GameEventsManager::DeleteActionHandler(_shuffledBySessionHandler);
        _shuffledBySessionHandler.reset();
    }
}

// A wrapper has no picture of its own to take, so it passes the cameras to the loaded window and
// stops; without a loaded window nothing opens. An empty camera list skips both the flash and the
// picture, and the popup still opens.
void ScreenSharingUI::Show(const std::vector<engine::Camera*>& cameras) {
    if (IsResourcesWrapper()) {
        if (ScreenSharingUI* window = LoadedWindow()) window->Show(cameras);
        return;
    }
    // The picture comes first, so that the popup opens on it.
    if (!cameras.empty()) CreateScreenshot(cameras);
    Show(true, false);
}

void ScreenSharingUI::CreateScreenshot(const std::vector<engine::Camera*>& cameras) {
    PlayFlash();
    // One texture serves the whole showing and is made again after OnAfterHide has released it. A
    // 1080x1920 screen gives 540x960; the lower bound of 1 keeps a tiny or unset screen size from
    // asking for a zero-sized texture.
    if (!_renderTexture)
        _renderTexture = std::make_shared<engine::RenderTexture>(std::max(1, engine::Screen::Width() / 2),
                                                                 std::max(1, engine::Screen::Height() / 2));
    for (engine::Camera* camera : cameras) {
        if (!camera) continue;
        // Each camera gets its former target back right after rendering, otherwise it would go on
        // drawing into the picture instead of where it drew before. The cameras render into the
        // same texture in list order.
        std::shared_ptr<engine::RenderTexture> previous = camera->TargetTexture();
        camera->SetTargetTexture(_renderTexture);
        camera->Render();
        camera->SetTargetTexture(previous);
    }
    // The screen's canvases draw on no camera: the picture takes them too, as the player sees them.
    if (engine::Renderer* renderer = engine::Renderer::Current()) {
        engine::CanvasDrawer::DrawOverlays(*renderer, *_renderTexture);
        renderer->SetTarget(nullptr);
    }
}

// Fades the white image up in 0.1 s and down in 0.4 s, then switches its canvas off, half a second
// in all. Without a flash image it does nothing beyond ending the previous flash.
void ScreenSharingUI::PlayFlash() {
    UI::SequenceExtensions::SafeKill(_screenSequence);
    engine::Graphic* flash = _whiteFadeImage.Get();
    if (!flash) return;
    // A flash killed midway leaves its alpha wherever it was, so it is set to 0 before the canvas
    // is switched on.
    flash->SetAlpha(0);
    if (_waiteFadeCanvas) _waiteFadeCanvas->SetEnabled(true);
    // The callback captures the canvas reference itself, not the popup, and checks it, since it
    // runs only when the fades are over.
    engine::Ref<engine::Canvas> canvas = _waiteFadeCanvas;
    _screenSequence = engine::Sequence::Create();
    _screenSequence.Append(UI::GraphicsAdvancedMethods::Fade(flash, 1, 0.1f))
        .Append(UI::GraphicsAdvancedMethods::Fade(flash, 0, 0.4f))
        .AppendCallback([canvas] {
            if (canvas) canvas->SetEnabled(false);
        });
}

// Runs on each showing, after the picture was taken, and resets the two share flags so that a new
// showing can earn again. A 540x960 picture gives an aspect ratio of 0.5625; the cast to float
// keeps the division from being cut to 0.
void ScreenSharingUI::OnBeforeShow() {
    IResourcesPopupScreen::OnBeforeShow();
    if (_rawImage) _rawImage->SetTexture(_renderTexture);
    if (_aspectRatioFitter && _renderTexture)
        _aspectRatioFitter->SetAspectRatio(static_cast<float>(_renderTexture->Width()) / _renderTexture->Height());
    // Coins are promised only when a share now would earn some.
    const int coins = RemoteConfigs::RemoteConfigValues::coins_for_share_screen();
    if (_descriptionText)
        _descriptionText->SetText(CanReward() && coins > 0
                                      ? fmt::format(fmt::runtime(PopupWidgets::Term("SharingScreenWithCoinsDescription")),
                                                    coins)
                                      : PopupWidgets::Term("SharingScreenDescription"));
    TapFeedback::PlaySound(ESound::popup_appear);
    _shared = false;
    _sharedForReward = false;
}

// Each press shares, but only the first one in a showing touches the reward and the share time. An
// empty filePath stands for no picture, whether there was no texture, no pixels, or the folder or
// file could not be written.
void ScreenSharingUI::OnShareButtonClick() {
    TapFeedback::Play();
    Analytics::AnalyticsController::TrackShareScreenshotAsk(true, ShareMask);
    const auto path = engine::Application::TemporaryCachePath() / ScreenshotFileName;
    std::string filePath;
    if (_renderTexture) {
        // The pixels are read back once and kept, so a second press writes the file again from the
        // same bytes. OnCloseClick also reads this buffer as the sign that a picture was shared.
        if (_textureData.empty())
            if (engine::Renderer* renderer = engine::Renderer::Current())
                _textureData = renderer->ReadPixelsRgb(_renderTexture.get());
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (!error && !_textureData.empty() &&
            engine::ImageFile::SavePngRgb(path.string(), _renderTexture->Width(), _renderTexture->Height(),
                                          _textureData))
            filePath = path.string();
        else
            GameLog::LogWarning("ScreenSharingUI -> OnShareButtonClick -> the picture could not be written");
    }
    // Without a picture the message is shared on its own.
    sdk::share::ShareService::Get()->Share({PopupWidgets::Term("SharingScreenTextTitle"),
                                            PopupWidgets::Term("SharingScreenTextMessage"), filePath, "image/png"});
    if (EnableLogs) GameLog::Log("ScreenSharingUI -> OnShareButtonClick -> file = '{0}'", filePath);
    if (_shared) return;
    // CanReward() has to be asked before the time is set, since setting it to now makes the answer
    // false for a day. The time moves on even when this share earns nothing.
    if (CanReward()) _sharedForReward = true;
    SetLastTimeSharing(engine::Clock::UtcNow());
    _shared = true;
}

// Closing is accepted only from the fully open state, so taps during the show or hide animation
// are ignored. The buffer is tested before it is cleared: empty means no picture was read for
// sharing, which is tracked as a refusal.
void ScreenSharingUI::OnCloseClick() {
    if (ScreenState() != UI::EScreenState::OPEN) return;
    if (_textureData.empty()) Analytics::AnalyticsController::TrackShareScreenshotAsk(false, ShareMask);
    _textureData.clear();
    Hide(true, false);
}

void ScreenSharingUI::OnBeforeHide() {
    if (_showEvent) TapFeedback::PlaySound(ESound::popup_disappear);
    // Coins need at least one second between the share press and the closing: after 0.4 s nothing
    // is paid, after 3 s they are.
    if (_sharedForReward && (engine::Clock::UtcNow() - LastTimeSharing()).TotalSeconds() >= 1.0) AddCoins();
    IResourcesPopupScreen::OnBeforeHide();
}

// The coin effect plays only when the balance change reports success.
void ScreenSharingUI::AddCoins() {
    if (!ApplicationController::PlayerDataManager().ChangeCoinsCount(
            RemoteConfigs::RemoteConfigValues::coins_for_share_screen(), true, false, ERewardsReason::GAME_SCREEN_SHARING))
        return;
    if (EffectsManager* effects = EffectsManager::Instance()) effects->Play(EEffect::COINS_2, nullptr);
}

// The texture is kept until the popup has finished hiding, so the picture stays visible during the
// closing animation.
void ScreenSharingUI::OnAfterHide() {
    IResourcesPopupScreen::OnAfterHide();
    ReleaseRenderTexture();
}

// The image lets go of the texture before the popup drops its own reference, so nothing on screen
// still points at it.
void ScreenSharingUI::ReleaseRenderTexture() {
    if (_rawImage) _rawImage->SetTexture(nullptr);
    _renderTexture.reset();
}

}  // namespace Vantor::Words
