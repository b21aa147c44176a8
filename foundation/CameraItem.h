#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "foundation/CamerasController.h"

namespace Vantor {

// Marks a camera with its kind; a newly created marker replaces the registered camera of its kind.
class CameraItem : public engine::Behaviour {
public:
    engine::Camera* Camera() const { return _camera.Get(); }
    CamerasController::ECameraType CameraType() const { return _cameraType; }
    void Setup(engine::Camera* camera, CamerasController::ECameraType cameraType);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> _camera;
    CamerasController::ECameraType _cameraType = CamerasController::ECameraType::MAIN;
};

}  // namespace Vantor
