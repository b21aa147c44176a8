/*
 * Drives a speech bubble through one tween sequence at a time: Show fills it with the entrance and
 * the typing, OnClick completes it early, and Hide replaces it with the leave animation.
 * Initialize has to come before Show, since it stretches the item and sets whether it is drawn
 * until then. Subclasses change the animation by overriding ShowFull, ShowJustUpdateText and
 * HideNarrative, which append their steps to the sequence they are given.
 */
#include "meta/narratives/UINarrativeItem.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "foundation/UnicodeText.h"
#include "foundation/ui/SequenceExtensions.h"
#include "services/AnalyticsManager.h"

namespace Vantor::Narratives {

bool UINarrativeItem::IsShowing() const { return UI::SequenceExtensions::IfSafeActive(_currentNarrativeSequence); }

void UINarrativeItem::Initialize(ENarrativeShowSide, bool justUpdateText) {
    if (_sendShownEvent)
        Analytics::AnalyticsManager::TrackEvent(Analytics::EAnalyticsEvent::NarrativeShown,
                                                {{"item_id", Vantor::Narratives::ToString(_characterType)}},
                                                Analytics::EAnalyticsFlags::AppMetrica);
    // Before a full show the canvas stays off until Show turns it on, so the item isn't drawn at
    // its final place while the backdrop is still fading.
    if (_canvas) _canvas->SetEnabled(justUpdateText);
    if (engine::RectTransform* rect = _rectTransform ? _rectTransform.Get() : GetRectTransform()) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

float UINarrativeItem::TypingTime(const std::string& text) const {
    const auto length = static_cast<float>(UnicodeText::Length(text));
    // With the default 0.3 s, 23 characters give ceil(2.3) = 3 steps and 0.9 s; an empty text
    // gives 0.
    return _textTypingFor10SymbolsTime * std::ceil(length / 10.0f);
}

void UINarrativeItem::Show(const std::string& text, bool justUpdateText) {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    if (_canvas) _canvas->SetEnabled(true);
    UI::SequenceExtensions::SafeKill(_currentNarrativeSequence);
    _currentNarrativeSequence = engine::Sequence::Create();
    _currentNarrativeSequence.SetTarget(this);
    // The old text goes now, because typing starts only after the steps appended below.
    ClearText();
    if (justUpdateText)
        ShowJustUpdateText(_currentNarrativeSequence);
    else
        ShowFull(_currentNarrativeSequence);
    _currentNarrativeSequence.Append(DOText(text, TypingTime(text)));
}

void UINarrativeItem::ShowJustUpdateText(engine::Sequence& sequence) {
    // A show that was cut short can leave the bubble half grown, so the shrink starts from full
    // size.
    ResetBubbleScale();
    sequence.Append(DOBubbleScale(0, _bubbleScaleTime));
    sequence.Append(DOBubbleScale(1, _bubbleScaleTime));
}

void UINarrativeItem::ShowFull(engine::Sequence& sequence) {
    SetHideBubbleScale();
    sequence.Append(DOBubbleScale(1, _bubbleScaleTime));
}

void UINarrativeItem::Deactivate(bool full) {
    if (_canvas) _canvas->SetEnabled(false);
    if (full) GetGameObject()->SetActive(false);
}

void UINarrativeItem::OnClick(Callback callback) {
    if (UI::SequenceExtensions::IfSafeActive(_currentNarrativeSequence)) {
        // The field is emptied before Complete, so code that runs during it finds no show in
        // progress. The first tap thus finishes the text and the next one reaches the callback.
        engine::Sequence running = _currentNarrativeSequence;
        _currentNarrativeSequence = engine::Sequence();
        running.Complete();
        return;
    }
    if (callback) callback();
}

void UINarrativeItem::Hide(Callback callback) {
    UI::SequenceExtensions::SafeKill(_currentNarrativeSequence);
    _currentNarrativeSequence = engine::Sequence::Create();
    _currentNarrativeSequence.SetTarget(this);
    HideNarrative(_currentNarrativeSequence);
    engine::Ref<UINarrativeItem> self = this;
    // With a callback the item doesn't switch itself off; that is then left to the callback.
    _currentNarrativeSequence.AppendCallback([self, callback] {
        if (callback)
            callback();
        else if (self)
            self->Deactivate(true);
    });
}

void UINarrativeItem::HideNarrative(engine::Sequence& sequence) {
    sequence.Append(DOBubbleScale(0, _bubbleScaleTime));
}

void UINarrativeItem::ClearText() {
    if (_messageText) _messageText->SetText("");
}

engine::Tween UINarrativeItem::DOText(const std::string& text, float duration) {
    engine::Ref<engine::Text> label = _messageText;
    // A delay of the same length stands in for a missing label, so steps appended after the typing
    // keep their timing.
    if (!label) return engine::Tweens::DelayedCall(duration, [] {});
    // The text is cut by code points, not UTF-8 bytes, so no character is split. With 7 letters at
    // progress 0.5, lround(3.5) shows 4.
    const std::u32string letters = UnicodeText::ToU32(text);
    return engine::Tween::Custom(
               [] {},
               [label, letters](float progress) {
                   if (!label) return;
                   const auto shown = static_cast<size_t>(std::lround(progress * static_cast<float>(letters.size())));
                   label->SetText(UnicodeText::ToUtf8(std::u32string_view(letters).substr(0, shown)));
               },
               duration)
        .SetTarget(label.Get())
        .SetEase(engine::Ease::Linear);
}

engine::Tween UINarrativeItem::DOBubbleScale(float scale, float time) {
    if (!_bubbleTransform) return engine::Tweens::DelayedCall(time, [] {});
    // OutBack overshoots its target, which gives growth a bounce; on the way to 0 it would pass
    // into negative scale and flip the bubble, so the shrink is linear.
    return engine::Tweens::Scale(_bubbleTransform.Get(), scale, time)
        .SetEase(scale > 0 ? engine::Ease::OutBack : engine::Ease::Linear);
}

void UINarrativeItem::SetBubbleScale(float scale) {
    if (_bubbleTransform) _bubbleTransform->SetLocalScale({scale, scale, 1});
}

// Deactivate(true) ends up here as well, so switching the item off stops its animation.
void UINarrativeItem::OnDisable() { UI::SequenceExtensions::SafeKill(_currentNarrativeSequence); }

}  // namespace Vantor::Narratives
