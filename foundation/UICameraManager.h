/*
 * Keeps one camera reference for the users of the singleton: SetCamera replaces it and Camera
 * hands it out as a plain pointer.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "foundation/MonoBehaviourSingleton.h"

namespace Vantor {

// A scene's user-interface camera.
class UICameraManager : public MonoBehaviourSingleton<UICameraManager> {
public:
    engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(engine::Camera* camera) { _camera = camera; }

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace Vantor
