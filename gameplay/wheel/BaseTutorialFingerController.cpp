/*
 * Shows and hides a tutorial finger and holds the sequence that animates it. The gesture loop and
 * the fade of Hide share the one _sequence handle, so starting either means ending the other
 * first. Visibility has two layers: the finger object's active flag, set by Show and Hide, and the
 * image's opacity, set by ShowFinger and HideFinger. A missing finger or image is tolerated
 * throughout.
 */
#include "gameplay/wheel/BaseTutorialFingerController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

using UI::SequenceExtensions;

namespace {
constexpr float kHideDuration = 0.4f;
constexpr float kPressDuration = 0.25f;
}  // namespace

bool BaseTutorialFingerController::IsActive() const {
    const engine::Transform* finger = _fingerTransform.Get();
    // Both are needed: a visible finger whose loop has ended doesn't count as active, nor does a
    // loop on a hidden finger.
    return finger && finger->GetGameObject()->ActiveSelf() && SequenceExtensions::IfSafeActive(_sequence);
}

void BaseTutorialFingerController::Show(bool active) {
    engine::Transform* finger = _fingerTransform.Get();
    if (!finger) return;
    // The sequence is completed before the flag is set, so whatever its end does to the finger,
    // the state asked for here wins.
    SequenceExtensions::SafeKill(_sequence, true);
    finger->GetGameObject()->SetActive(active);
}

void BaseTutorialFingerController::Hide(bool immediately, Callback callback) {
    SequenceExtensions::SafeKill(_sequence);
    // The lambda holds its own Ref and not `this`, and tests it, since the finger may be destroyed
    // during the fade.
    engine::Ref<engine::Transform> finger = _fingerTransform;
    auto deactivate = [finger, callback = std::move(callback)] {
        if (finger) finger->GetGameObject()->SetActive(false);
        // Runs even when there is no finger, so a caller waiting for the end of Hide still gets
        // its call.
        if (callback) callback();
    };
    if (immediately) {
        // Here the callback runs before Hide returns; in the fading case it runs later, from the
        // sequence.
        deactivate();
        return;
    }
    // The fade leaves the image at opacity 0, and Show only activates the object, so the next
    // showing also needs ShowFinger.
    _sequence = engine::Sequence::Create().SetTarget(this).Append(HideFinger(kHideDuration)).AppendCallback(deactivate);
}

bool BaseTutorialFingerController::CanShow() const { return static_cast<bool>(_fingerTransform); }

void BaseTutorialFingerController::ShowFinger() {
    if (engine::Image* image = _fingerSprite.Get()) image->SetAlpha(1);
}

void BaseTutorialFingerController::HideFinger() {
    if (engine::Image* image = _fingerSprite.Get()) image->SetAlpha(0);
}

engine::Tween BaseTutorialFingerController::ShowFinger(float duration) {
    engine::Image* image = _fingerSprite.Get();
    // Without an image the caller gets an empty tween, not a fade.
    return image ? engine::UITweens::Fade(image, 1, duration) : engine::Tween{};
}

engine::Tween BaseTutorialFingerController::HideFinger(float duration) {
    engine::Image* image = _fingerSprite.Get();
    return image ? engine::UITweens::Fade(image, 0, duration) : engine::Tween{};
}

void BaseTutorialFingerController::AppendPress(engine::Sequence& sequence, float scale) const {
    // Only the sign of _zoomByClick matters here: the default -1 adds no press, while 0 or more
    // adds one scaling to `scale`.
    if (_zoomByClick < 0) return;
    if (engine::Image* image = _fingerSprite.Get())
        sequence.Append(engine::Tweens::Scale(image->GetTransform(), scale, kPressDuration));
}

// Also deactivates the finger, which may be a separate object and would otherwise stay on screen
// with its loop stopped.
void BaseTutorialFingerController::OnDisable() { Hide(true, nullptr); }

// Stops the sequence only; the finger's object is left as it is.
void BaseTutorialFingerController::OnDestroy() { SequenceExtensions::SafeKill(_sequence); }

}  // namespace Vantor::Words
