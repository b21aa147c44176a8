#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "foundation/EnumNames.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"

namespace Vantor {

// The scene's cameras by kind, filled by the camera markers.
class CamerasController : public MonoBehaviourCreatedSingleton<CamerasController> {
public:
    enum class ECameraType : uint8_t { MAIN = 0, UI = 1, GAME = 2 };

    // Keeps the kind's first camera unless `force`.
    void AddCamera(ECameraType cameraType, engine::Camera* camera, bool force);
    // Collects the markers of the loaded scenes once (again with `force`); never replaces a camera.
    void CheckCameras(bool force);
    engine::Camera* GetCamera(ECameraType cameraType);
    engine::Camera* GetMainCamera() { return GetCamera(ECameraType::MAIN); }
    engine::Camera* GetUICamera() { return GetCamera(ECameraType::UI); }
    engine::Camera* GetGameCamera() { return GetCamera(ECameraType::GAME); }

private:
    std::map<ECameraType, engine::Ref<engine::Camera>> _cameras;
    bool _checked = false;
};

VANTOR_ENUM_NAMES(CamerasController::ECameraType)

}  // namespace Vantor
