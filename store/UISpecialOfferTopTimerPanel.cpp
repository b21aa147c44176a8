/*
 * Runs the small countdown panel shown during a level while the starter kit offer is active, and
 * starts the offer after a spell without solved words or hints. Game events drive it: a level
 * start shows the panel after a delay, a level end hides it, and activity pushes back the
 * inactivity deadline. When the wait ends, FinishWait activates the kit, may open its popup and
 * refreshes the panel. Showing needs both an active offer and _canShow, which Awake grants by
 * level type and a purchase or level end takes away.
 */
#include "store/UISpecialOfferTopTimerPanel.h"

#include "engine/core/Clock.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/SequenceExtensions.h"
#include "gameplay/SelectorLettersController.h"
#include "puzzle/LevelsManager.h"
#include "shell/ApplicationController.h"
#include "store/InAppPurchasesManager.h"
#include "store/UISpecialOfferStarterKit.h"

namespace Vantor::Store {

using Kit = UISpecialOfferStarterKit;

void UISpecialOfferTopTimerPanel::Awake() {
    HidePanel(false);
    _lastPositionIsShow = false;
    if (Kit::IsBought()) return;
    const Words::LevelsManager* levels = ApplicationController::CurrentLevelsManager();
    const Words::ELocationType type = levels && levels->CurrentLevel ? levels->CurrentLocationType() : Words::ELocationType::None;
    // On other location types _canShow is not granted and neither the button nor the game events
    // are connected, so the panel stays hidden.
    if (type != Words::ELocationType::Simple && type != Words::ELocationType::FreeGame) return;
    _canShow = true;
    if (_button) _button->onClick.Add(this, &UISpecialOfferTopTimerPanel::OnButtonClick);
    GameEventsManager::onHappenedAction.Add(this, &UISpecialOfferTopTimerPanel::OnGameEventHandler);
}

void UISpecialOfferTopTimerPanel::Start() {
    InAppPurchasesManager::onPurchaseSucceed.Add(this, &UISpecialOfferTopTimerPanel::OnPurchaseSuccess);
}

void UISpecialOfferTopTimerPanel::OnEnable() { CheckTimer(false); }

void UISpecialOfferTopTimerPanel::OnDestroy() {
    // Stops a slide still in progress, which would go on moving the panel's rectangle.
    UI::SequenceExtensions::SafeKill(_moveTween);
    GameEventsManager::onHappenedAction.Remove(this, &UISpecialOfferTopTimerPanel::OnGameEventHandler);
    InAppPurchasesManager::onPurchaseSucceed.Remove(this, &UISpecialOfferTopTimerPanel::OnPurchaseSuccess);
}

void UISpecialOfferTopTimerPanel::OnGameEventHandler(EGameAction action, const std::any&) {
    switch (action) {
        case EGameAction::Level_Start: StartCoroutine(DelayedCheck(_animDelay)); break;
        case EGameAction::Level_End:
            if (Kit::IsActive()) {
                // Cleared before hiding, so a delayed check still pending from the level start
                // cannot bring the panel back.
                _canShow = false;
                HidePanel(true);
            }
            break;
        case EGameAction::WordSolved:
        case EGameAction::Hint: OnActivity(); break;
        default: break;
    }
}

engine::Routine UISpecialOfferTopTimerPanel::DelayedCheck(float delay) {
    co_await engine::WaitForSeconds(delay);
    CheckActive();
}

void UISpecialOfferTopTimerPanel::CheckActive() {
    // Treats the other screen as closed, which leads to an animated show.
    if (Kit::IsActive()) OnChangeEasyProgressState(UI::EScreenState::CLOSE);
    else HidePanel(false);
}

// The panel gives way to another screen: it slides out while that one opens, is gone at once if it
// is already open, and returns when it closes.
void UISpecialOfferTopTimerPanel::OnChangeEasyProgressState(UI::EScreenState state) {
    if (!_canShow || !Kit::IsActive()) return;
    switch (state) {
        case UI::EScreenState::CLOSE:
        case UI::EScreenState::CLOSING: ShowPanel(true); break;
        case UI::EScreenState::OPEN: HidePanel(false); break;
        case UI::EScreenState::OPENING: HidePanel(true); break;
        default: break;
    }
}

void UISpecialOfferTopTimerPanel::ShowPanel(bool animated) {
    if (!Kit::IsActive() || !_canShow) return;
    if (_gameObject) _gameObject->SetActive(true);
    CheckTimer(true);
    MoveTo(animated, true, nullptr);
}

// The animated flag applies to the hiding when the time runs out, not to the start of the timer.
void UISpecialOfferTopTimerPanel::CheckTimer(bool animated) {
    if (!Kit::IsActive() || !_canShow || !_timerText) return;
    // The callback runs later, so it holds a Ref and tests it in case the panel is gone by then.
    engine::Ref<UISpecialOfferTopTimerPanel> self = this;
    _timerText->StartTimer(Kit::AlarmTime(), false, [self, animated] {
        if (self) self->HidePanel(animated);
    });
}

void UISpecialOfferTopTimerPanel::HidePanel(bool animated) {
    engine::Ref<UISpecialOfferTopTimerPanel> self = this;
    // The timer stops and the object is switched off after the slide, so the panel stays visible
    // while it moves out.
    MoveTo(animated, false, [self] {
        if (!self) return;
        if (self->_timerText) self->_timerText->StopTimer();
        if (self->_gameObject) self->_gameObject->SetActive(false);
    });
}

void UISpecialOfferTopTimerPanel::MoveTo(bool animated, bool showPosition, std::function<void()> callback) {
    // Already at the wanted end: nothing moves, but the callback still runs, so a repeated hide
    // also stops the timer and deactivates the object.
    if (_lastPositionIsShow == showPosition) {
        if (callback) callback();
        return;
    }
    _lastPositionIsShow = showPosition;
    MoveTo(showPosition ? _showPosition : _hidePosition, animated ? _animSpeed : 0.0f, std::move(callback));
}

void UISpecialOfferTopTimerPanel::MoveTo(engine::Vector2 position, float animSpeed, std::function<void()> callback) {
    UI::SequenceExtensions::SafeKill(_moveTween);
    // A zero speed, used for moves without animation, places the panel directly and runs the
    // callback before returning.
    if (!_rectTransform || animSpeed <= 0) {
        if (_rectTransform) _rectTransform->SetAnchoredPosition(position);
        if (callback) callback();
        return;
    }
    _moveTween = engine::Tweens::AnchorPos(_rectTransform.Get(), position, animSpeed).OnComplete([callback] {
        if (callback) callback();
    });
}

void UISpecialOfferTopTimerPanel::OnButtonClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    if (!Kit::IsActive()) return;
    if (Kit* kit = Kit::Instance()) kit->Show(EInAppPurchaseItem::special_offer_starter_kit);
}

void UISpecialOfferTopTimerPanel::OnPurchaseSuccess(const IShopItem& item, UI::EScreenId) {
    if (item.ItemId() != EInAppPurchaseItem::special_offer_starter_kit) return;
    // The kit's active time goes on after a purchase, so this flag is what keeps the panel from
    // showing again.
    _canShow = false;
    HidePanel(true);
}

void UISpecialOfferTopTimerPanel::OnActivity() {
    if (!_canShow || Kit::IsActive() || Kit::IsBought()) return;
    if (!Kit::CanShow() && _waitCoroutine.IsRunning()) {
        StopCoroutine(_waitCoroutine);
        _waitCoroutine = {};
    }
    // Only the deadline moves; a wait already running picks up the new value when it wakes, so no
    // second one is started.
    _delayShowDateTime = engine::Clock::Now().AddSeconds(InactivitySeconds);
    if (_waitCoroutine.IsRunning()) return;
    _waitCoroutine = StartCoroutine(InactivityWait());
}

engine::Routine UISpecialOfferTopTimerPanel::InactivityWait() {
    co_await engine::WaitForSeconds(InactivitySeconds);
    for (;;) {
        // If the limit were 30 seconds and the player acted at 0 and 12, the deadline would be 42:
        // the wait wakes at 30, sees 12 left, sleeps again and ends at 42. The cast drops
        // fractions, so less than a second left counts as done.
        const int left = static_cast<int>((_delayShowDateTime - engine::Clock::Now()).TotalSeconds());
        if (left <= 0) break;
        co_await engine::WaitForSeconds(static_cast<float>(left));
    }
    FinishWait();
}

void UISpecialOfferTopTimerPanel::FinishWait() {
    // The handle is cleared first so that later activity can start a new wait. The conditions are
    // then checked again, as coins or purchases may have changed meanwhile.
    _waitCoroutine = {};
    if (Kit::CanShow() && !Kit::IsActive()) {
        Kit::Activate();
        const bool selecting = GameStateController::HasInstance() &&
                               static_cast<bool>(GameStateController::Instance().IsLetterSelect);
        const Words::SelectorLettersController* hub = Words::SelectorLettersController::Instance();
        // The popup opens only in a running, unpaused game with no letters selected, so it does
        // not break into a word. The offer is activated before this test, so skipping the popup
        // does not hold it back.
        if (!selecting && hub && hub->IsGame() && !hub->HaveSelectedLetters() && !hub->IsPaused())
            if (Kit* kit = Kit::Instance()) kit->Show(true, false);
    }
    // Runs in either case and brings the panel in line with the offer's state.
    CheckActive();
}

}  // namespace Vantor::Store
