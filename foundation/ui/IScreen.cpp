/*
 * Gives windows a default show and hide cycle without animation. Show and Hide check the state,
 * then run the overridable steps, which switch the main object; the state value and its events go
 * through the EScreenState overload of SetScreenState. Hiding ends by emptying onShow and onHide,
 * so callbacks must be registered anew for the next showing.
 */
#include "foundation/ui/IScreen.h"

#include "engine/core/GameObject.h"

namespace Vantor::UI {

void IScreen::SetScreenState(EScreenState state) {
    const EScreenState old = _screenState;
    _screenState = state;
    OnScreenStateChange(state, old);
}

const std::string& IScreen::Name() const {
    if (_name.empty()) _name = engine::Component::Name();
    return _name;
}

// Forced, because a new screen is in NONE and an unforced Hide acts only from OPEN. In the base
// cycle that hide empties onHide first, so the change to CLOSE then reaches only
// onScreenStateChange.
void IScreen::SetDefaultState() {
    Hide(false, true);
    SetScreenState(EScreenState::CLOSE);
}

void IScreen::OnScreenStateChange(EScreenState state, EScreenState oldValue) {
    if (state == oldValue) return;
    if (state == EScreenState::CLOSE) onHide.Invoke();
    if (state == EScreenState::OPEN) onShow.Invoke();
    onScreenStateChange.Invoke(state);
}

void IScreen::Show(bool, bool force) {
    if (ScreenState() != EScreenState::CLOSE && !force) return;
    OnBeforeShow();
    OnAfterShow();
}

void IScreen::Hide(bool, bool force) {
    if (ScreenState() != EScreenState::OPEN && !force) return;
    OnBeforeHide();
    RunAfterHide();
}

// A null callback just empties the list, including listeners added to onShow directly.
void IScreen::OnShow(std::function<void()> callback) {
    onShow.Clear();
    if (callback) onShow.Add(std::move(callback));
}

void IScreen::OnHide(std::function<void()> callback) {
    onHide.Clear();
    if (callback) onHide.Add(std::move(callback));
}

void IScreen::Awake() { SetDefaultState(); }

void IScreen::OnDisable() {
    if (_afterHideDepth == 0) RunAfterHide();
}

void IScreen::OnBeforeShow() {
    _showEvent = true;
    SetScreenState(true);
}

void IScreen::OnAfterHide() {
    SetScreenState(false);
    _showEvent = false;
    ClearCallbacks();
}

// Can be reached from a disable during teardown, hence the checks that the objects still exist.
void IScreen::SetScreenState(bool active) {
    engine::GameObject* main = _mainGameObject.Get();
    if (!IsAlive() || !GetGameObject() || !main) return;
    if (main->ActiveSelf() != active) main->SetActive(active);
}

void IScreen::RunAfterHide() {
    // A depth above 0 tells OnDisable that the after-hide step is already running.
    ++_afterHideDepth;
    OnAfterHide();
    --_afterHideDepth;
}

void IScreen::ClearCallbacks() {
    onShow.Clear();
    onHide.Clear();
}

}  // namespace Vantor::UI
