/*
 * Covers and uncovers the screen by tweening one image between _color and the same colour with
 * alpha 0. FadeIn switches the object, canvas and raycast blocking on, and its completion either
 * calls back or runs FadeOut, which ends in Hide. Both keep their tween in _sequence, so a new
 * fade first ends the one held there.
 */
#include "foundation/ui/FadeScreenController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::UI {

void FadeScreenController::Awake() {
    MonoBehaviourSingleton<FadeScreenController>::Awake();
    if (!IsInstance()) return;
    SetDontDestroy();
    Hide();
}

engine::Tween FadeScreenController::ColorTo(engine::Color color, float duration) {
    return _fadeImage ? engine::UITweens::Color(_fadeImage.Get(), color, duration) : engine::Tween();
}

void FadeScreenController::FadeIn(float fadeLength, bool manualFadeout, std::function<void()> callback) {
    SequenceExtensions::SafeKill(_sequence);
    if (_fadeImage) _fadeImage->SetRaycastTarget(true);
    if (_canvas) _canvas->SetEnabled(true);
    GetGameObject()->SetActive(true);
    _sequence = engine::Sequence::Create();
    _sequence.SetTarget(this);
    if (_fadeImage) _sequence.Append(ColorTo(_color, fadeLength));
    if (manualFadeout) {
        if (callback) _sequence.OnComplete(std::move(callback));
        return;
    }
    // The callback travels on to FadeOut, so it runs when the screen is clear again: with a length
    // of 0.5 that is 0.5 in plus 0.5 out, about 1 second.
    _sequence.OnComplete([this, fadeLength, callback = std::move(callback)] { FadeOut(fadeLength, 0, callback); });
}

void FadeScreenController::FadeOut(float fadeLength, float delay, std::function<void()> callback) {
    // The handle is moved out first, so that a fade-out started by the completion lands in an
    // empty _sequence and can be told from the old one.
    engine::Sequence running = std::exchange(_sequence, engine::Sequence());
    SequenceExtensions::SafeKill(running, true);
    // Completing a fade-in may itself have started the fade-out.
    if (SequenceExtensions::IfSafeActive(_sequence)) return;
    _sequence = engine::Sequence::Create();
    _sequence.SetTarget(this);
    _sequence.AppendInterval(delay);
    // Only the alpha differs from the cover colour, so the tint doesn't shift while it fades.
    engine::Color clear = _color;
    clear.a = 0;
    if (_fadeImage) _sequence.Append(ColorTo(clear, fadeLength));
    _sequence.OnComplete([this, callback = std::move(callback)] {
        Hide();
        if (callback) callback();
    });
}

void FadeScreenController::StopFade() {
    SequenceExtensions::SafeKill(_sequence, true);
    if (_canvas) _canvas->SetEnabled(false);
    if (_fadeImage) {
        engine::Color clear = _fadeImage->GetColor();
        clear.a = 0;
        _fadeImage->SetColor(clear);
        _fadeImage->SetRaycastTarget(true);
    }
}

void FadeScreenController::Hide() {
    // An invisible cover that still took raycasts would block the input below it.
    if (_fadeImage) _fadeImage->SetRaycastTarget(false);
    if (_canvas) _canvas->SetEnabled(false);
    GetGameObject()->SetActive(false);
}

}  // namespace Vantor::UI
