/*
 * Builds one looping tween sequence that fades the finger in on the first letter, presses, glides
 * through the other letters, releases and fades out. The finger is hidden and the base Show runs
 * before the sequence is made, and an inactive call stops there.
 */
#include "gameplay/wheel/TutorialFingerLettersController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Vantor::Words {

namespace {
constexpr float kFadeDuration = 0.4f;
constexpr float kMoveDuration = 0.7f;
constexpr float kCycleRest = 0.5f;
}  // namespace

void TutorialFingerLettersController::Show(bool active, const std::vector<ILetterObject*>& letters, float delay,
                                           bool autoDisable, bool hideFinger, Callback callback) {
    if (!CanShow() || letters.empty() || !letters.front()) {
        if (callback) callback();
        return;
    }
    engine::Transform* finger = _fingerTransform.Get();
    HideFinger();
    finger->SetPosition(engine::Vector3::Zero());
    Show(active);
    _fingerSprite->SetEnabled(!hideFinger);
    if (!active) return;
    finger->SetPosition(letters.front()->WorldPosition());

    _sequence = engine::Sequence::Create().SetTarget(this);
    _sequence.Append(ShowFinger(kFadeDuration));
    AppendPress(_sequence, _zoomByClick);
    // Starts at 1 because the finger already stands on the first letter. Three letters give two
    // moves of 0.7 s, and null entries are skipped.
    for (size_t i = 1; i < letters.size(); ++i)
        if (letters[i]) _sequence.Append(engine::Tweens::Move(finger, letters[i]->WorldPosition(), kMoveDuration));
    AppendPress(_sequence, 1.0f);
    _sequence.Append(HideFinger(kFadeDuration));
    _sequence.AppendInterval(kCycleRest);
    _sequence.SetDelay(delay).SetLoops(-1);
    // A step completes at the end of each loop, so this hides the finger after the first pass
    // although the loop count is endless.
    if (autoDisable) _sequence.OnStepComplete([this] { Hide(false, nullptr); });
    if (callback) _sequence.OnComplete(std::move(callback));
}

}  // namespace Vantor::Words
