#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Vantor::UI {

// Instant and faded show and hide of a canvas group, with its interactivity.
class CanvasGroupAdvancedMethods {
public:
    // Interactable and raycast-blocking together.
    static void SetInteractable(engine::CanvasGroup* canvas, bool interactable);
    // Alpha 1 / 0 at once; with `interactable`, switches input on (before) / off (before) too.
    static void Show(engine::CanvasGroup* canvas, bool interactable = true);
    static void Hide(engine::CanvasGroup* canvas, bool interactable = true);
    static void SetState(engine::CanvasGroup* canvas, bool state, bool interactable = true);

    // Fades in over `time`; with `interactable`, input goes on before the fade starts.
    static engine::Tween Show(engine::CanvasGroup* canvas, float time, bool interactable = true,
                              std::function<void()> callback = nullptr);
    // Fades out over `time`; with `interactable`, input goes off when the fade ends, then the callback.
    static engine::Tween Hide(engine::CanvasGroup* canvas, float time, bool interactable = true,
                              std::function<void()> callback = nullptr);

    // The group exists, takes input and can be seen.
    static bool IsActive(const engine::CanvasGroup* canvasGroup);

    // A tween of the group's alpha from its current value, bound to the group.
    static engine::Tween Fade(engine::CanvasGroup* canvas, float alpha, float time);
};

}  // namespace Vantor::UI
