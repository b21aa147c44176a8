/*
 * Runs the countdown to the expiry of the daily tasks and moves its ribbon between two positions.
 * CheckTimer compares the expiry with the clock and starts the countdown or hides its label, while
 * ShowTimer and HideTimer only move the ribbon. When a countdown ends it calls CheckTimer again,
 * so a newer expiry starts the next one.
 */
#include "meta/tasks/DailyTasksPageUI.h"

#include "engine/core/Clock.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/SequenceExtensions.h"
#include "meta/AchievementsController.h"

namespace Vantor {

void DailyTasksPageUI::Awake() {
    UI::ScrollPaginatorPage::Awake();
    HideTimer(false);
}

void DailyTasksPageUI::Initialize() {
    UI::ScrollPaginatorPage::Initialize();
    CheckTimer();
}

void DailyTasksPageUI::SetActive(bool active) {
    UI::ScrollPaginatorPage::SetActive(active);
    if (active)
        CheckTimer();
    else
        HideTimer(false);
}

void DailyTasksPageUI::SetVisible(bool visible) { UI::ScrollPaginatorPage::SetVisible(visible); }

void DailyTasksPageUI::OnOpen() {
    UI::ScrollPaginatorPage::OnOpen();
    if (!_timerText) return;
    // Comes before the test below, which reads whether the countdown is running.
    CheckTimer();
    if (IsTimerRunning())
        ShowTimer(true);
    else
        HideTimer(false);
}

void DailyTasksPageUI::OnClose() {
    UI::ScrollPaginatorPage::OnClose();
    // Has to be read before StopTimer. A running ribbon slides out; otherwise it is put straight
    // into its hidden position.
    if (!IsTimerRunning()) {
        HideTimer(false);
        return;
    }
    StopTimer();
    HideTimer(true);
}

void DailyTasksPageUI::CheckTimer() {
    const engine::DateTime expiry = AchievementsController::ExpirationDailyTasksDate();
    if (expiry > engine::Clock::Now()) {
        StartTimer(expiry);
    } else if (_timerText) {
        _timerText->GetGameObject()->SetActive(false);
    }
}

void DailyTasksPageUI::StartTimer(engine::DateTime alarm) {
    // Ends the previous countdown first, so a repeated CheckTimer restarts it with the current
    // expiry.
    StopTimer();
    if (!_timerText) return;
    // The label's object first: a countdown runs only on an active object.
    _timerText->GetGameObject()->SetActive(true);
    // The page may be gone when the countdown ends, so the callback tests this reference.
    engine::Ref<DailyTasksPageUI> self = this;
    _timerText->StartTimer(alarm, false, [self] {
        if (self) self->CheckTimer();
    });
}

void DailyTasksPageUI::StopTimer() {
    if (_timerText) _timerText->StopTimer();
}

void DailyTasksPageUI::ShowTimer(bool animated) {
    if (!_timerRect) return;
    // Without a running countdown the request to show becomes a hide, so no idle ribbon slides in.
    if (!IsTimerRunning()) {
        HideTimer(animated);
        return;
    }
    MoveTimer(_showPosition, animated);
}

void DailyTasksPageUI::HideTimer(bool animated) {
    if (!_timerRect) return;
    MoveTimer(_hidePosition, animated && _timerText);
}

void DailyTasksPageUI::MoveTimer(engine::Vector2 position, bool animated) {
    // An earlier slide still in progress would keep changing the position and work against the new
    // move.
    UI::SequenceExtensions::SafeKill(_timerTween);
    if (animated)
        _timerTween = engine::Tweens::AnchorPos(_timerRect.Get(), position, TimerMoveSeconds);
    else
        _timerRect->SetAnchoredPosition(position);
}

// Places the ribbon at once, so a page enabled again starts with it hidden.
void DailyTasksPageUI::OnDisable() {
    StopTimer();
    HideTimer(false);
}

}  // namespace Vantor
