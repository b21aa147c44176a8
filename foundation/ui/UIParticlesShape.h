#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace Vantor::Tools {

// Sizes its emitter's shape to a UI rectangle each time it is enabled.
class UIParticlesShape : public engine::Behaviour {
public:
    void Setup(engine::RectTransform* rectTransform, engine::ParticleSystem* particleSystem) {
        _rectTransform = rectTransform;
        _particleSystem = particleSystem;
    }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace Vantor::Tools
