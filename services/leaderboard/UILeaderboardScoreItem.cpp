/*
 * Animates one score label along either of two tween timelines, a short rise from the centre or a
 * flight between two world points. Both run the same frame: Prepare resets the label, the overload
 * builds a new sequence, and Finish appends the closing step that hides the label and hands it
 * back to the caller. Setup must have supplied the object and rect first, since both are used
 * without a check.
 */
#include "services/leaderboard/UILeaderboardScoreItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

void UILeaderboardScoreItem::Setup(const Parts& parts) {
    _gameObject = parts.gameObject;
    _rectTransform = parts.rectTransform;
    _canvasGroup = parts.canvasGroup;
    _textRectTransform = parts.textRectTransform;
    _text = parts.text;
    _time = parts.time;
}

// The old sequence is killed first, so that its tweens can't go on driving a label that is being
// reused. Alpha drops to 0 before the object is switched on, which keeps the label from flashing
// at its old place before the fade-in.
void UILeaderboardScoreItem::Prepare(int score) {
    UI::SequenceExtensions::SafeKill(_sequence);
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    if (_text) _text->SetText("+" + std::to_string(score));
    _gameObject->SetActive(true);
}

// Must come after every Insert, because the appended callback runs at the end of what the sequence
// holds by then. The label is captured as a Ref and tested, as it may be gone when the flight
// ends. It is switched off before the callback, so the receiver gets a hidden label it can reuse.
void UILeaderboardScoreItem::Finish(Callback callback) {
    engine::Ref<UILeaderboardScoreItem> self = this;
    _sequence.AppendCallback([self, callback] {
        if (!self) return;
        self->_gameObject->SetActive(false);
        if (callback) callback(self.Get());
    });
}

void UILeaderboardScoreItem::Fly(int score, Callback callback) {
    Prepare(score);
    _rectTransform->SetAnchoredPosition({0, 0});
    _rectTransform->SetLocalScale({0, 0, 0});
    _sequence = engine::Sequence::Create();
    _sequence.Insert(0, engine::UITweens::Fade(_canvasGroup.Get(), 1, 0.25f));
    _sequence.Insert(0, engine::Tweens::Scale(_rectTransform.Get(), {1, 1, 1}, 0.25f));
    // The label rests from 0.25 s to 0.5 s, then rises; the fade-out covers the second half of the
    // rise, and both end at 1 s.
    _sequence.Insert(0.5f, engine::Tweens::AnchorPosY(_rectTransform.Get(), 1000, 0.5f));
    _sequence.Insert(0.75f, engine::UITweens::Fade(_canvasGroup.Get(), 0, 0.25f));
    Finish(std::move(callback));
}

void UILeaderboardScoreItem::Fly(engine::Vector3 startPosition, engine::Vector3 endPosition, engine::Vector3 startSize,
                                 engine::TextAnchor startAnchor, engine::TextAnchor, int score, Callback callback) {
    Prepare(score);
    _rectTransform->SetPosition(startPosition);
    _rectTransform->SetLocalScale(startSize);
    // The shift reads the label's local scale, so the start size has to be set before this.
    // MiddleCenter would shift by zero.
    if (startAnchor != engine::TextAnchor::MiddleCenter)
        _rectTransform->SetAnchoredPosition(_rectTransform->AnchoredPosition() + GetAnchoredByPositionType(startAnchor));
    // With a time of 1 s, d is about 0.33 s: the label holds until 0.67 s, moves vertically and
    // scales to full size until 1 s, then moves sideways and fades out until 1.33 s.
    const float d = _time / 3;
    _sequence = engine::Sequence::Create();
    _sequence.Insert(0, engine::UITweens::Fade(_canvasGroup.Get(), 1, d * 0.25f));
    // The x target is read now, while the sequence is being built, so it already includes the
    // anchor shift and this leg stays vertical.
    _sequence.Insert(2 * d, engine::Tweens::Move(_rectTransform.Get(), {_rectTransform->Position().x, endPosition.y, 0}, d));
    _sequence.Insert(2 * d, engine::Tweens::Scale(_rectTransform.Get(), {1, 1, 1}, d));
    _sequence.Insert(3 * d, engine::Tweens::Move(_rectTransform.Get(), {endPosition.x, endPosition.y, 0}, d));
    _sequence.Insert(3 * d, engine::UITweens::Fade(_canvasGroup.Get(), 0, d));
    Finish(std::move(callback));
}

// Shifts by the whole scaled size, not half of it: a 260 by 110 label at scale 1 gets {-260, 110}
// for UpperLeft.
engine::Vector2 UILeaderboardScoreItem::GetAnchoredByPositionType(engine::TextAnchor anchor) const {
    const engine::Vector2 size = _rectTransform->GetRect().Size();
    const engine::Vector3 scale = _rectTransform->LocalScale();
    const float w = size.x * scale.x, h = size.y * scale.y;
    switch (anchor) {
        case engine::TextAnchor::UpperLeft: return {-w, h};
        case engine::TextAnchor::UpperCenter: return {0, h};
        case engine::TextAnchor::UpperRight: return {w, h};
        case engine::TextAnchor::MiddleLeft: return {-w, 0};
        case engine::TextAnchor::MiddleRight: return {w, 0};
        case engine::TextAnchor::LowerLeft: return {-w, -h};
        case engine::TextAnchor::LowerCenter: return {0, -h};
        case engine::TextAnchor::LowerRight: return {w, -h};
        default: return {0, 0};
    }
}

void UILeaderboardScoreItem::OnDestroy() { UI::SequenceExtensions::SafeKill(_sequence); }

}  // namespace Vantor::Words
