#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "gameplay/effects/IEffectItem.h"

namespace Vantor::Words {

// A full-screen burst of particles that lasts a fixed time.
class EffectParticlesItem : public IEffectItem {
public:
    // Shows its root, plays every particle system, waits `_time` seconds, calls back and hides.
    void Play(std::function<void()> callback) override;

    void Setup(engine::GameObject* root, float seconds, std::vector<engine::ParticleSystem*> particleSystems);
    float Time() const { return _time; }

private:
    static engine::Routine PlayRoutine(engine::Ref<EffectParticlesItem> self, std::function<void()> callback);

    engine::Ref<engine::GameObject> _gameObject;
    float _time = 1;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
};

}  // namespace Vantor::Words
