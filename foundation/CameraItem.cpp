/*
 * Registers a camera under its kind on waking, using the camera component beside it when none was
 * set.
 */
#include "foundation/CameraItem.h"

namespace Vantor {

// Changes only this marker; a call after Awake does not register again.
void CameraItem::Setup(engine::Camera* camera, CamerasController::ECameraType cameraType) {
    _camera = camera;
    _cameraType = cameraType;
}

void CameraItem::Awake() {
    if (!_camera) _camera = GetComponent<engine::Camera>();
    if (CamerasController* controller = CamerasController::Instance()) controller->AddCamera(_cameraType, Camera(), true);
}

}  // namespace Vantor
