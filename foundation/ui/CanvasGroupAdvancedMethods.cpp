/*
 * Shows and hides a canvas group, at once or through an alpha tween, and switches its input along
 * with it when asked. The faded forms go through Fade and return the tween to the caller. A null
 * group gives an empty tween, and the callback doesn't run.
 */
#include "foundation/ui/CanvasGroupAdvancedMethods.h"

#include "engine/core/Ref.h"
#include "engine/ui/UITweens.h"

namespace Vantor::UI {

void CanvasGroupAdvancedMethods::SetInteractable(engine::CanvasGroup* canvas, bool interactable) {
    if (!canvas) return;
    canvas->SetInteractable(interactable);
    canvas->SetBlocksRaycasts(interactable);
}

void CanvasGroupAdvancedMethods::Show(engine::CanvasGroup* canvas, bool interactable) {
    if (!canvas) return;
    if (interactable) SetInteractable(canvas, true);
    canvas->SetAlpha(1);
}

void CanvasGroupAdvancedMethods::Hide(engine::CanvasGroup* canvas, bool interactable) {
    if (!canvas) return;
    if (interactable) SetInteractable(canvas, false);
    canvas->SetAlpha(0);
}

void CanvasGroupAdvancedMethods::SetState(engine::CanvasGroup* canvas, bool state, bool interactable) {
    if (state)
        Show(canvas, interactable);
    else
        Hide(canvas, interactable);
}

engine::Tween CanvasGroupAdvancedMethods::Fade(engine::CanvasGroup* canvas, float alpha, float time) {
    return canvas ? engine::UITweens::Fade(canvas, alpha, time) : engine::Tween();
}

// A float as the second argument picks this fading form and a bool the instant one: Show(canvas,
// 0.5f) against Show(canvas, true).
engine::Tween CanvasGroupAdvancedMethods::Show(engine::CanvasGroup* canvas, float time, bool interactable,
                                               std::function<void()> callback) {
    if (!canvas) return {};
    if (interactable) SetInteractable(canvas, true);
    engine::Tween tween = Fade(canvas, 1, time);
    if (callback) tween.OnComplete(std::move(callback));
    return tween;
}

engine::Tween CanvasGroupAdvancedMethods::Hide(engine::CanvasGroup* canvas, float time, bool interactable,
                                               std::function<void()> callback) {
    if (!canvas) return {};
    // The group may be gone before the fade ends, so the handler holds a Ref and tests it; the
    // callback runs whatever that test gives.
    engine::Ref<engine::CanvasGroup> group = canvas;
    engine::Tween tween = Fade(canvas, 0, time);
    tween.OnComplete([group, interactable, callback = std::move(callback)] {
        if (interactable && group) SetInteractable(group.Get(), false);
        if (callback) callback();
    });
    return tween;
}

bool CanvasGroupAdvancedMethods::IsActive(const engine::CanvasGroup* canvasGroup) {
    // A fade-out leaves input on until its end, so a group that was active still counts as active
    // while its alpha is above 0.
    return canvasGroup && canvasGroup->Interactable() && canvasGroup->BlocksRaycasts() && canvasGroup->Alpha() > 0;
}

}  // namespace Vantor::UI
