#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Vantor {

// Binds its canvas to the registry's UI camera when created (none when there is none).
class UICameraSetter : public engine::Behaviour {
public:
    void SetRenderMode(engine::RenderMode mode) { _renderMode = mode; }

protected:
    void Awake() override;

private:
    engine::RenderMode _renderMode = engine::RenderMode::ScreenSpaceCamera;
};

}  // namespace Vantor
