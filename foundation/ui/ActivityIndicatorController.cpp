/*
 * Shows and hides a dimming overlay by fading one graphic. Launching and stopping share
 * _fadeSequence, and both kill the running fade before starting their own.
 */
#include "foundation/ui/ActivityIndicatorController.h"

#include "engine/core/GameObject.h"
#include "foundation/ui/GraphicsAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::UI {

void ActivityIndicatorController::Awake() {
    MonoBehaviourSingleton<ActivityIndicatorController>::Awake();
    // A duplicate that did not become the instance stops here, before it is made persistent or
    // hidden.
    if (!IsInstance()) return;
    SetDontDestroy();
    Hide();
}

void ActivityIndicatorController::LaunchIndicator() {
    // A pending stop would end in Hide, so it is killed before the objects are switched on.
    SequenceExtensions::SafeKill(_fadeSequence);
    GetGameObject()->SetActive(true);
    if (_canvas) _canvas->SetEnabled(true);
    engine::Graphic* fade = _fadeImage.Get();
    if (!fade) return;
    fade->GetGameObject()->SetActive(true);
    fade->SetAlpha(0);
    _fadeSequence = engine::Sequence::Create();
    _fadeSequence.SetTarget(this);
    _fadeSequence.Append(GraphicsAdvancedMethods::Fade(fade, DimAlpha, FadeTime));
}

void ActivityIndicatorController::StopIndicator(bool immediately) {
    SequenceExtensions::SafeKill(_fadeSequence);
    _fadeSequence = engine::Sequence::Create();
    _fadeSequence.SetTarget(this);
    // An immediate stop takes the same path with a zero-length fade, and Hide still runs from
    // OnComplete.
    if (_fadeImage) _fadeSequence.Append(GraphicsAdvancedMethods::Fade(_fadeImage.Get(), 0, immediately ? 0.0f : FadeTime));
    _fadeSequence.OnComplete([this] { Hide(); });
}

void ActivityIndicatorController::Hide() {
    if (_fadeImage) _fadeImage->GetGameObject()->SetActive(false);
    if (_canvas) _canvas->SetEnabled(false);
    GetGameObject()->SetActive(false);
}

}  // namespace Vantor::UI
