#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Vantor::Extensions {

// Reports when the particle system on its object has stopped and all its particles have died.
class ParticleSystemEventReceiver : public engine::Behaviour, public engine::IParticleSystemStoppedHandler {
public:
    engine::Event<> onStoppedEvent;

    void OnParticleSystemStopped() override { onStoppedEvent.Invoke(); }

protected:
    void Awake() override;
};

}  // namespace Vantor::Extensions
