/*
 * Plays a looping finger hint on the canvas. Show resets the finger, then builds one sequence of
 * fade in, gesture, fade out and rest, and repeats it. OnEnable starts the configured gesture by
 * itself.
 */
#include "gameplay/wheel/UITutorialFingerController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Vantor::Words {

namespace {
constexpr float kFadeDuration = 0.4f;
constexpr float kClickRest = 0.2f;
constexpr float kCycleRest = 0.5f;
}  // namespace

bool UITutorialFingerController::CanShow() const {
    return BaseTutorialFingerController::CanShow() && static_cast<bool>(_fingerSprite);
}

// Null when the finger's transform is not a RectTransform; Show then leaves out the positioning
// and the swipe.
engine::RectTransform* UITutorialFingerController::FingerTransform() const {
    return dynamic_cast<engine::RectTransform*>(_fingerTransform.Get());
}

// Takes effect at the next Show, since a running sequence was built with the old values.
void UITutorialFingerController::SetSwipe(float length, float duration) {
    _swipeLength = length;
    _swipeDuration = duration;
}

void UITutorialFingerController::Show(bool active, EFingerGesture gesture, float delay) {
    if (!_fingerSprite) return;
    Show(active);
    HideFinger();
    engine::RectTransform* finger = FingerTransform();
    // Swipe targets are absolute anchored positions, so the finger has to start from zero.
    if (finger) finger->SetAnchoredPosition({0, 0});
    Show(active);
    if (!active) return;
    // An interrupted press can leave the finger at its pressed scale.
    _fingerSprite->GetTransform()->SetLocalScale(engine::Vector3::One());

    _sequence = engine::Sequence::Create().SetTarget(this);
    _sequence.Append(ShowFinger(kFadeDuration));
    switch (gesture) {
        case EFingerGesture::Click:
            // Press to _zoomByClick, then release back to full size.
            AppendPress(_sequence, _zoomByClick);
            AppendPress(_sequence, 1.0f);
            _sequence.AppendInterval(kClickRest);
            break;
        case EFingerGesture::SwipeUpToDown:
        case EFingerGesture::SwipeDownToUp:
            AppendPress(_sequence, _zoomByClick);
            if (finger) {
                // Up is positive y: a length of 200 ends at -200 for a downward swipe and at 200
                // for an upward one.
                const float y = gesture == EFingerGesture::SwipeUpToDown ? -_swipeLength : _swipeLength;
                _sequence.Append(engine::Tweens::AnchorPosY(finger, y, _swipeDuration));
            }
            break;
        case EFingerGesture::None:
            break;
    }
    _sequence.Append(HideFinger(kFadeDuration));
    _sequence.AppendInterval(kCycleRest);
    _sequence.SetDelay(delay).SetLoops(-1);
}

void UITutorialFingerController::OnEnable() {
    if (_enabledState != EFingerGesture::None) Show(true, _enabledState, 0);
}

}  // namespace Vantor::Words
