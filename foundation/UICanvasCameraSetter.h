#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/CamerasController.h"

namespace Vantor {

// Binds its canvas to the registry's camera of a kind when created; without one the canvas keeps its camera.
class UICanvasCameraSetter : public engine::Behaviour {
public:
    void Setup(CamerasController::ECameraType cameraType, engine::RenderMode renderMode = engine::RenderMode::ScreenSpaceCamera) {
        _cameraType = cameraType;
        _renderMode = renderMode;
    }

protected:
    void Awake() override;

private:
    CamerasController::ECameraType _cameraType = CamerasController::ECameraType::UI;
    engine::RenderMode _renderMode = engine::RenderMode::ScreenSpaceCamera;
};

}  // namespace Vantor
