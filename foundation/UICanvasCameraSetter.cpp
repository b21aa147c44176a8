/*
 * Applies the values given to Setup once, in Awake, so a later Setup call does not reach the
 * canvas. The render mode changes even when no camera is found.
 */
#include "foundation/UICanvasCameraSetter.h"

namespace Vantor {

void UICanvasCameraSetter::Awake() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    canvas->SetRenderMode(_renderMode);
    CamerasController* controller = CamerasController::Instance();
    if (engine::Camera* camera = controller ? controller->GetCamera(_cameraType) : nullptr)
        canvas->SetWorldCamera(camera);
}

}  // namespace Vantor
