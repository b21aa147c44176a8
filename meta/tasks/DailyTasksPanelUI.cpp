/*
 * Keeps a list of daily tasks on screen together with a countdown to their expiry. CheckTimer is
 * the single decision point: it runs on initialization and again when the countdown ends, and
 * either restarts the countdown or hides it.
 */
#include "meta/tasks/DailyTasksPanelUI.h"

#include "engine/core/Clock.h"
#include "meta/AchievementsController.h"

namespace Vantor {

void DailyTasksPanelUI::Initialize(const std::vector<ITaskItemPtr>& tasks) {
    BaseTasksPanelUI::Initialize(tasks);
    CheckTimer();
}

void DailyTasksPanelUI::CheckTimer() {
    const engine::DateTime expiry = AchievementsController::ExpirationDailyTasksDate();
    // An expiry equal to the current time already counts as passed.
    if (expiry > engine::Clock::Now())
        StartTimer(expiry);
    else
        StopTimer();
}

void DailyTasksPanelUI::StartTimer(engine::DateTime alarm) {
    StopTimer();
    if (_timerRect) _timerRect->GetGameObject()->SetActive(true);
    engine::Ref<DailyTasksPanelUI> self = this;
    if (_timerText) _timerText->StartTimer(alarm, false, [self] {
        // Rechecks the expiry instead of hiding at once, so a later date starts a new countdown.
        if (self) self->CheckTimer();
    });
}

void DailyTasksPanelUI::StopTimer() {
    if (_timerText) _timerText->StopTimer();
    if (_timerRect) _timerRect->GetGameObject()->SetActive(false);
}

void DailyTasksPanelUI::OnDisable() { StopTimer(); }

}  // namespace Vantor
