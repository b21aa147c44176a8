/*
 * Controls the timer badge that slides in over the phrase page. CheckTimerState decides whether
 * there is time to show and in which form, leaving the answer in _timerActive; ShowTimer and
 * HideTimer then move the badge, so the check has to come first. The paginator's calls for
 * activating, opening and closing the page drive both.
 */
#include "meta/phrases/UIWeeklyPhrasesPage.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/TutorialData.h"
#include "foundation/ui/SequenceExtensions.h"
#include "meta/NarrativeController.h"
#include "meta/WeeklyPhrasesController.h"

namespace Vantor::Screens::WeeklyPhrases {

// Puts the badge at its hidden place without animation, so that OnOpen can slide it in.
void UIWeeklyPhrasesPage::SetActive(bool active) {
    UI::ScrollPaginatorPage::SetActive(active);
    HideTimer(false);
    if (active) CheckTimerState();
}

void UIWeeklyPhrasesPage::SetVisible(bool visible) {
    UI::ScrollPaginatorPage::SetVisible(visible);
    if (!visible && !_timerActive) HideTimer(false);
}

void UIWeeklyPhrasesPage::OnOpen() {
    UI::ScrollPaginatorPage::OnOpen();
    if (!TutorialData::IsDoneTutorialStep(ETutorialStep::WeeklyPhrases_First_Screen_Show)) {
        TutorialData::FinishTutorialStep(ETutorialStep::WeeklyPhrases_First_Screen_Show);
        NarrativeController::ShowTutorialTutorialWeeklyPhraseFirstPhrase(nullptr);
    }
    // Refreshes _timerActive before ShowTimer reads it; in the other order the badge would move by
    // an outdated answer.
    CheckTimerState();
    ShowTimer(true);
}

void UIWeeklyPhrasesPage::OnClose() {
    UI::ScrollPaginatorPage::OnClose();
    HideTimer(true);
}

// Stops the earlier move first, so that two tweens never pull the badge towards different places.
void UIWeeklyPhrasesPage::MoveTimer(engine::Vector2 position, bool animated) {
    UI::SequenceExtensions::SafeKill(_timerTween);
    if (animated)
        _timerTween = engine::Tweens::AnchorPos(_timerTransform.Get(), position, MoveTime);
    else
        _timerTransform->SetAnchoredPosition(position);
}

void UIWeeklyPhrasesPage::ShowTimer(bool animated) {
    if (!_timerTransform) return;
    if (!IsOpen) {
        HideTimer(false);
        return;
    }
    if (_timerText && _timerActive)
        MoveTimer(_timerShownPosition, animated);
    else
        HideTimer(animated);
}

void UIWeeklyPhrasesPage::HideTimer(bool animated) {
    if (!_timerTransform) return;
    MoveTimer(_timerHiddenPosition, animated && _timerText);
}

void UIWeeklyPhrasesPage::SetDaysLeft(bool shown, int days) {
    for (const auto& object : _daysLeftObjects)
        if (object) object->SetActive(shown);
    if (shown && _daysLeftText) {
        std::string text = _daysLeftFormat;
        const std::string key = "{COUNT}";
        if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(days));
        _daysLeftText->SetText(text);
    }
}

// No badge is wanted without a controller, once the reward can be claimed, or when time is up.
void UIWeeklyPhrasesPage::CheckTimerState() {
    _timerActive = false;
    if (!_timerText) return;
    auto* phrases = WeeklyPhrasesController::Instance();
    if (!phrases || phrases->CanGetReward() || WeeklyPhrasesController::IsTimeIsUp()) {
        _timerText->StopTimer();
        SetDaysLeft(false, 0);
        return;
    }
    _timerActive = true;
    const engine::DateTime finish = WeeklyPhrasesController::WeeklyPhrasesFinishTime();
    if (_daysLeftObjects.empty() && !_daysLeftText) {
        _timerText->StartTimer(finish, false);
        return;
    }
    // The cast drops the fraction: 36 hours is 1.5 days and shows as 1, while 23 hours gives 0 and
    // falls through to the countdown. The days text does not tick; it changes when this method
    // runs again.
    const int days = static_cast<int>((finish - engine::Clock::Now()).TotalDays());
    if (days >= 1) {
        SetDaysLeft(true, days);
        _timerText->StopTimer();
        return;
    }
    SetDaysLeft(false, 0);
    engine::Ref<UIWeeklyPhrasesPage> self = this;
    _timerText->StartTimer(finish, false, [self] {
        if (self) self->CheckTimerState();
    });
}

void UIWeeklyPhrasesPage::OnDisable() {
    if (_timerText) _timerText->StopTimer();
    // A move under way ends where it was going.
    UI::SequenceExtensions::SafeKill(_timerTween, true);
}

}  // namespace Vantor::Screens::WeeklyPhrases
