/*
 * On Awake, sets the render mode and then the world camera of the canvas found through
 * GetComponent.
 */
#include "foundation/UICameraSetter.h"

#include "foundation/CamerasController.h"

namespace Vantor {

void UICameraSetter::Awake() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    canvas->SetRenderMode(_renderMode);
    CamerasController* controller = CamerasController::Instance();
    // Assigned even when null, so a camera set on the canvas earlier is cleared.
    canvas->SetWorldCamera(controller ? controller->GetUICamera() : nullptr);
}

}  // namespace Vantor
