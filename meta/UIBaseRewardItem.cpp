/*
 * Writes a reward amount as text and can hide the change behind a fade, held in one sequence so
 * that a new amount replaces a running one.
 */
#include "meta/UIBaseRewardItem.h"

#include <fmt/format.h>

#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor {

void UIBaseRewardItem::OnDestroy() { UI::SequenceExtensions::SafeKill(_sequence); }

void UIBaseRewardItem::WriteValue(int count) {
    if (_valueText) _valueText->SetText(fmt::format("+{0}", count));
}

void UIBaseRewardItem::SetReward(int count, bool animated) {
    // Killed first, or an older callback could write its count over the new one.
    UI::SequenceExtensions::SafeKill(_sequence);
    if (!animated || !_canvasGroup) {
        WriteValue(count);
        // A killed fade may have left the group half transparent.
        if (_canvasGroup) _canvasGroup->SetAlpha(1);
        return;
    }
    engine::Ref<UIBaseRewardItem> self = this;
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::UITweens::Fade(_canvasGroup.Get(), 0, FadeSeconds).SetEase(engine::Ease::Linear));
    _sequence.AppendCallback([self, count] {
        if (self) self->WriteValue(count);
    });
    _sequence.Append(engine::UITweens::Fade(_canvasGroup.Get(), 1, FadeSeconds).SetEase(engine::Ease::Linear));
    _sequence.SetTarget(this);
}

void UIBaseRewardItem::SetState(bool visible) {
    // Without _object the component's own object is switched.
    engine::GameObject* target = _object ? _object.Get() : GetGameObject();
    target->SetActive(visible);
}

}  // namespace Vantor
