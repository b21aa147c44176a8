#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Vantor::UI {

// Pulls the live particles of its emitter towards a target point: free for the first 30 % of
// their life, then ever faster, reaching the point as they die.
class ParticlesTarget : public engine::Behaviour {
public:
    static constexpr int BufferSize = 200;
    static constexpr float FreeLifePart = 0.3f;

    engine::Vector3 targetPosition;
    int minParticles = 0;
    int maxParticles = 50;

    void SetParticleSystem(engine::ParticleSystem* system) { particleSystem = system; }
    engine::ParticleSystem* GetParticleSystem() const { return particleSystem.Get(); }

    void SetTarget(engine::Vector3 target) { targetPosition = target; }
    // Emits at the clamped multiplier after clearing the live particles.
    void PlayFx(int count);
    // The emitter's duration plus its start delay (0 without an emitter).
    float FxSumDurationDelay() const;

    // Moves one particle by the pull of one frame.
    static engine::Vector3 Pull(engine::Vector3 position, engine::Vector3 target, float remainingLifetime,
                                float startLifetime);

protected:
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Particle> array = std::vector<engine::Particle>(BufferSize);
};

}  // namespace Vantor::UI
