/*
 * Builds particle systems in code, with shared proportions, so that a caller gives just the upper
 * limits of lifetime, speed and size.
 */
#pragma once
// Particle bursts shared by the effect templates.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace Vantor::Words::EffectsLook {

// A one-shot burst of round particles under `parent`, played when asked (not on creation).
inline engine::ParticleSystem* Burst(engine::Transform* parent, const char* name, engine::Color color, int count,
                                     float lifetime, float speed, float size) {
    auto* object = engine::GameObject::CreateUI(name, parent);
    object->GetRectTransform()->SetSizeDelta({0, 0});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    particles->SetLooping(false);
    particles->SetDuration(lifetime);
    // The given value is the upper limit: a lifetime of 0.5 lets particles live 0.3 to 0.5
    // seconds, so those emitted at the start are gone when the duration ends.
    particles->SetStartLifetime(lifetime * 0.6f, lifetime);
    particles->SetStartSpeed(speed * 0.5f, speed);
    particles->SetStartSize(size * 0.6f, size);
    particles->SetStartColor(color);
    particles->SetRateOverTime(0);
    // With a rate of zero, this burst at time 0 is the one source of particles. BuildPlane does
    // the reverse: it passes a count of 0 and sets a rate afterwards.
    particles->SetBursts({{0, count}});
    particles->SetShapeType(engine::ParticleSystem::ShapeType::Circle);
    particles->SetShapeRadius(size);
    particles->SetFadeOut(true);
    particles->SetShrinkOut(true);
    particles->SetRaycastTarget(false);
    return particles;
}

inline engine::Color Gold() { return engine::Color(1.0f, 0.82f, 0.25f, 1); }
inline engine::Color Spark() { return engine::Color(1.0f, 0.95f, 0.6f, 1); }

}  // namespace Vantor::Words::EffectsLook
