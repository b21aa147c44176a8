/*
 * Plays a particle effect and draws its live particles to a target point. Each Update copies them
 * into a reused buffer, moves them with Pull and writes them back.
 */
#include "foundation/ui/ParticlesTarget.h"

#include <algorithm>
#include <cmath>

namespace Vantor::UI {

void ParticlesTarget::PlayFx(int count) {
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system) return;
    // The count drives the emission rate: with the default limits of 0 and 50, a count of 80 gives
    // 50. The clamp needs minParticles <= maxParticles.
    system->SetRateOverTimeMultiplier(static_cast<float>(std::clamp(count, minParticles, maxParticles)));
    system->Clear();
    system->Play();
}

float ParticlesTarget::FxSumDurationDelay() const {
    const engine::ParticleSystem* system = particleSystem.Get();
    return system ? system->Duration() + system->StartDelay() : 0.0f;
}

engine::Vector3 ParticlesTarget::Pull(engine::Vector3 position, engine::Vector3 target, float remainingLifetime,
                                      float startLifetime) {
    if (startLifetime <= 0) return position;
    const float t = 1.0f - remainingLifetime / startLifetime;
    if (t <= FreeLifePart) return position;
    // At half life k is about 0.016, at 90 % about 0.53, and at the end 1. Update feeds back the
    // moved position, so the pull accumulates over frames.
    const float k = std::pow(t, 6.0f);
    return position + (target - position) * k;
}

void ParticlesTarget::Update() {
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system) return;
    const int count = system->GetParticles(array, BufferSize);
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = array[static_cast<size_t>(i)];
        p.position = Pull(p.position, targetPosition, p.remainingLifetime, p.startLifetime);
    }
    system->SetParticles(array, count);
}

}  // namespace Vantor::UI
