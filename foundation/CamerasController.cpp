/*
 * Keeps one camera per kind, filled by markers as they wake and by a scan before the first lookup.
 * The scan adds without force, so it only fills empty slots.
 */
#include "foundation/CamerasController.h"

#include "engine/core/Object.h"
#include "foundation/CameraItem.h"

namespace Vantor {

void CamerasController::AddCamera(ECameraType cameraType, engine::Camera* camera, bool force) {
    // A kind seen for the first time gets an empty slot here, which the test below then fills.
    auto& slot = _cameras[cameraType];
    if (!slot || force) slot = camera;
}

void CamerasController::CheckCameras(bool force) {
    if (_checked && !force) return;
    _checked = true;
    for (CameraItem* item : engine::Object::FindObjectsOfType<CameraItem>())
        AddCamera(item->CameraType(), item->Camera(), false);
}

engine::Camera* CamerasController::GetCamera(ECameraType cameraType) {
    CheckCameras(false);
    // Uses find and not [], so a lookup adds no empty slot; an unknown kind gives null.
    auto found = _cameras.find(cameraType);
    return found != _cameras.end() ? found->second.Get() : nullptr;
}

const ::Vantor::EnumNames<CamerasController::ECameraType>& EnumTable(CamerasController::ECameraType) {
    using E = CamerasController::ECameraType;
    static constexpr ::Vantor::EnumNames<E>::Entry entries[] = {{E::MAIN, "MAIN"}, {E::UI, "UI"}, {E::GAME, "GAME"}};
    static const ::Vantor::EnumNames<E> table{entries};
    return table;
}

}  // namespace Vantor
