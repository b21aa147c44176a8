/*
 * Adds a group of answer buttons to the character item. The group is hidden when a full show
 * starts, fades in after the typing and can be pressed once the fade is over. A press locks the
 * group, reports the result if the button asks for it and passes the answer to the callback, which
 * has to be set before the show.
 */
#include "meta/narratives/UINarrativeQuestionCharacterItem.h"

#include "engine/ui/UITweens.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "services/AnalyticsManager.h"

namespace Vantor::Narratives {

void UINarrativeQuestionCharacterItem::Awake() {
    UINarrativeCharacterItem::Awake();
    for (const auto& button : _buttons)
        if (button) button->onClick.Add(this, &UINarrativeQuestionCharacterItem::OnButtonClick);
    CheckAnswerButtons();
}

void UINarrativeQuestionCharacterItem::CheckAnswerButtons() {
    // The map is rebuilt when its size differs from the list's. Null buttons are skipped, and
    // emplace keeps the first button of an answer.
    if (_answerButtons.size() == _buttons.size()) return;
    _answerButtons.clear();
    for (const auto& button : _buttons)
        if (button) _answerButtons.emplace(button->Answer(), button);
}

NarrativeQuestionButtonUI* UINarrativeQuestionCharacterItem::AnswerButton(ENarrativeAnswer answer) {
    CheckAnswerButtons();
    const auto found = _answerButtons.find(answer);
    return found == _answerButtons.end() ? nullptr : found->second.Get();
}

void UINarrativeQuestionCharacterItem::SetButtonsText(ENarrativeAnswer answer, ELocalizationItem localizationItem) {
    if (auto* button = AnswerButton(answer)) button->SetText(localizationItem);
}

void UINarrativeQuestionCharacterItem::SetButtonsText(ENarrativeAnswer answer, const std::string& text) {
    if (auto* button = AnswerButton(answer)) button->SetText(text);
}

void UINarrativeQuestionCharacterItem::Show(const std::string& text, bool justUpdateText) {
    UINarrativeCharacterItem::Show(text, justUpdateText);
    // A text update leaves the group's alpha and state as they are.
    if (justUpdateText || !_canvasGroup) return;
    UI::CanvasGroupAdvancedMethods::Hide(_canvasGroup.Get(), true);
    engine::Ref<engine::CanvasGroup> group = _canvasGroup;
    // The base Show has just filled this sequence, so the fade starts after the last letter.
    _currentNarrativeSequence.Append(engine::UITweens::Fade(_canvasGroup.Get(), 1, ButtonsShowTime));
    _currentNarrativeSequence.AppendCallback([group] {
        if (group) UI::CanvasGroupAdvancedMethods::SetInteractable(group.Get(), true);
    });
}

void UINarrativeQuestionCharacterItem::HideNarrative(engine::Sequence& sequence) {
    UINarrativeCharacterItem::HideNarrative(sequence);
    if (!_canvasGroup) return;
    // Locked at once rather than in the sequence, so no answer can be given while the item leaves.
    UI::CanvasGroupAdvancedMethods::SetInteractable(_canvasGroup.Get(), false);
    // Inserted at 0, the fade runs beside the bubble's shrink; its 0.25 s fit into the default 0.2
    // s shrink plus 0.5 s slide.
    sequence.Insert(0, engine::UITweens::Fade(_canvasGroup.Get(), 0, ButtonsHideTime));
}

void UINarrativeQuestionCharacterItem::OnButtonClick(ENarrativeAnswer answer, bool sendEvent) {
    if (sendEvent)
        Analytics::AnalyticsManager::TrackEvent(Analytics::EAnalyticsEvent::QuestionNarrativeResult,
                                                {{"item_id", Vantor::Narratives::ToString(_characterType)},
                                                 {"result", Vantor::ToString(answer)}},
                                                Analytics::EAnalyticsFlags::AppMetrica);
    // The lock has to come before the callback, which may start another show; locking afterwards
    // could close buttons that were just opened.
    if (_canvasGroup) UI::CanvasGroupAdvancedMethods::SetInteractable(_canvasGroup.Get(), false);
    if (_callback) _callback(answer);
}

}  // namespace Vantor::Narratives
