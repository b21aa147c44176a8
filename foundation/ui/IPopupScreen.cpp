/*
 * Runs a popup's show and hide cycle on top of a tweener that holds the state. Show and Hide run
 * the "before" step themselves and hand the "after" step to the tweener; these steps switch the
 * main object, canvas and group, fade the backdrop and count the popup among those hiding the
 * banner. Tweener state changes come back through a listener and are raised as the screen's own
 * events. Without a tweener, Show and Hide do nothing and the state reads NONE.
 */
#include "foundation/ui/IPopupScreen.h"

#include "engine/core/Clock.h"
#include "foundation/AdsLinks.h"
#include "foundation/GameEventsManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "foundation/ui/GraphicsAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::UI {

EScreenState IPopupScreen::ScreenState() const {
    return _screenTweener ? _screenTweener->ScreenState() : EScreenState::NONE;
}

void IPopupScreen::SetScreenState(EScreenState state) {
    if (_screenTweener) _screenTweener->SetScreenState(state);
}

void IPopupScreen::Show(bool animated, bool force) {
    if (!_screenTweener || (!_screenTweener->CanShow() && !force)) return;
    OnBeforeShow();
    _screenTweener->Show(animated, force, [this] { OnAfterShow(); });
}

void IPopupScreen::Hide(bool animated, bool force) {
    if (!_screenTweener || (!_screenTweener->CanHide() && !force)) return;
    OnBeforeHide();
    // RunAfterHide instead of OnAfterHide, so that the disable caused by switching off the main
    // object does not run the step a second time.
    _screenTweener->Hide(animated, force, [this] { RunAfterHide(); });
}

void IPopupScreen::OnCloseClick() {
    if (ScreenState() == EScreenState::OPEN) Hide(true, false);
}

void IPopupScreen::Awake() {
    // Comes before the listener is added, so state changes made by this first close are not passed
    // on as screen events.
    SetDefaultState();
    if (_screenTweener) _screenTweener->onScreenStateChange.Add(this, &IPopupScreen::OnTweenerStateChange);
}

void IPopupScreen::Start() {
    for (auto& button : _closeButtons)
        if (button) button->onClick.Add(this, &IPopupScreen::OnCloseClick);
}

void IPopupScreen::OnDisable() {
    // The tweener is brought to CLOSE before the base class runs the after-hide step.
    if (_screenTweener && _screenTweener->ScreenState() != EScreenState::CLOSE) _screenTweener->ForceClose();
    IScreen::OnDisable();
}

void IPopupScreen::OnDestroy() {
    if (_screenTweener) _screenTweener->onScreenStateChange.Remove(this, &IPopupScreen::OnTweenerStateChange);
    // Without this, a popup destroyed while holding the banner would keep the shared count above 0
    // for all the others.
    ReleaseBanner();
}

// The tweener reports no old state, so NONE stands in for it: a report of any other state counts
// as a change.
void IPopupScreen::OnTweenerStateChange(EScreenState state) { OnScreenStateChange(state, EScreenState::NONE); }

void IPopupScreen::OnBeforeShow() {
    // A forced replay of an open popup is still one open popup.
    if (!_showEvent) GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    _showEvent = true;
    SetScreenState(true);
    CheckAdsBanner(true);
    ActivateFade();
}

void IPopupScreen::OnAfterShow() { _showTime = engine::Clock::UtcNow(); }

void IPopupScreen::OnBeforeHide() { DeactivateFade(); }

void IPopupScreen::OnAfterHide() {
    // Set only by a show, so the close at creation or a repeated hide step logs nothing and leaves
    // the banner alone.
    if (_showEvent) {
        // The bus outlives every popup; one switched off while everything is torn down finds none.
        if (GameEventsManager::HasInstance()) GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        CheckAdsBanner(false);
    }
    SetScreenState(false);
    _showEvent = false;
    ClearCallbacks();
    if (_fadeImage) _fadeImage->SetEnabled(false);
}

void IPopupScreen::SetScreenState(bool active) {
    if (engine::GameObject* main = _mainGameObject.Get(); main && main->ActiveSelf() != active) main->SetActive(active);
    if (_mainCanvas && _mainCanvas->Enabled() != active) _mainCanvas->SetEnabled(active);
    if (_mainCanvasGroup && _mainCanvasGroup->Interactable() != active)
        CanvasGroupAdvancedMethods::SetState(_mainCanvasGroup.Get(), active, true);
}

void IPopupScreen::ActivateFade() {
    engine::Graphic* fade = _fadeImage.Get();
    if (!fade) return;
    // An earlier fade still running would write to the same alpha, so it is killed first.
    SequenceExtensions::SafeKill(_fadeTween);
    fade->SetEnabled(true);
    fade->SetAlpha(0);
    _fadeTween = GraphicsAdvancedMethods::Fade(fade, _fadeValue, FadeTime);
}

void IPopupScreen::DeactivateFade() {
    engine::Graphic* fade = _fadeImage.Get();
    if (!fade) return;
    SequenceExtensions::SafeKill(_fadeTween);
    // Starts from the current alpha, so hiding halfway through the fade-in does not jump. The
    // image itself is switched off in OnAfterHide.
    _fadeTween = GraphicsAdvancedMethods::Fade(fade, 0, FadeTime);
}

void IPopupScreen::CheckAdsBanner(bool forShowScreen) {
    if (!_disableAdsBanner) return;
    if (forShowScreen) {
        // Each popup is counted once, however often a forced show repeats.
        if (!_holdsBanner) {
            _holdsBanner = true;
            ++_bannerHidingPopups;
        }
        if (AdsLinks::isShowBanner) AdsLinks::HideBanner(false);
        return;
    }
    if (!_holdsBanner) return;
    ReleaseBanner();
    // With popups A and B holding the banner the count is 2. Hiding A leaves 1 and the banner
    // stays hidden; hiding B gives 0, and it returns if both flags agree.
    if (_bannerHidingPopups == 0 && AdsLinks::isShowBanner && AdsLinks::isHideBanner)
        AdsLinks::ShowBottomBanner(false);
}

void IPopupScreen::ReleaseBanner() {
    if (!_holdsBanner) return;
    _holdsBanner = false;
    --_bannerHidingPopups;
}

}  // namespace Vantor::UI
