/*
 * Simulates particles and paints them as filled polygons in the UI. UpdateAll calls Simulate on
 * the enabled systems, which ages and moves the living particles, adds new ones by rate and by
 * bursts, and runs the stop action when the system dies out. Play and Stop control emission;
 * particles already out are simulated even after emission ends, but a pause freezes everything.
 * Positions are kept in local or world space as space_ says, and Paint brings world ones back to
 * local.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Mathf.h"
#include "engine/render/Painter.h"
#include "engine/render/ShapeOutline.h"
#include "engine/ui/UIPaintContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<ParticleSystem*>& Live()
{
    static std::vector<ParticleSystem*> all;
    return all;
}
} // namespace

ParticleSystem::ParticleSystem() : random_(12345u) { SetRaycastTarget(false); }

void ParticleSystem::Awake()
{
    // Gives each system its own random sequence. The product wraps at 32 bits, and as the
    // multiplier is odd, different 32-bit ids keep different seeds.
    random_.Seed(static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u);
    if (playOnAwake_)
        Play();
}

void ParticleSystem::OnEnable() { Live().push_back(this); }

void ParticleSystem::OnDisable() { std::erase(Live(), this); }

float ParticleSystem::Pick(Range range) { return range.min + (range.max - range.min) * random_.NextFloat(); }

// After a pause this only resumes, with time and bursts where they were, and on a playing system
// it does nothing. Otherwise emission starts afresh, while particles still alive from an earlier
// run stay.
void ParticleSystem::Play()
{
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_)
        return;
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear)
{
    playing_ = false;
    paused_ = false;
    if (clear)
        particles_.clear();
}

void ParticleSystem::Clear()
{
    if (!particles_.empty())
        ChangeTracker::MarkVisible(GetTransform());
    particles_.clear();
}

bool ParticleSystem::IsEmitting() const
{
    if (!playing_ || paused_)
        return false;
    const float t = time_ - startDelay_;
    return t >= 0 && (looping_ || t <= duration_);
}

// Particles beyond the maximum are dropped, not kept for later. This works whether or not the
// system is playing.
void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i)
        SpawnOne();
}

void ParticleSystem::SpawnOne()
{
    Particle p;
    Vector3 position, direction{0, 1, 0};
    switch (shapeType_) {
    case ShapeType::Point:
        direction = {0, 1, 0};
        break;
    case ShapeType::Circle: {
        const float angle = random_.NextFloat() * shapeArc_ * Mathf::Deg2Rad;
        direction = {std::cos(angle), std::sin(angle), 0};
        // The square root spreads particles evenly over the disc's area; a plain random radius
        // would crowd them at the centre. A draw of 0.25 lands at half the radius.
        const float r = shapeRadius_ * std::sqrt(random_.NextFloat());
        position = {direction.x * r * shapeScale_.x, direction.y * r * shapeScale_.y, 0};
        break;
    }
    case ShapeType::Box:
        position = {(random_.NextFloat() - 0.5f) * shapeScale_.x, (random_.NextFloat() - 0.5f) * shapeScale_.y, 0};
        direction = {0, 1, 0};
        break;
    }
    const float speed = Pick(startSpeed_);
    p.velocity = direction * speed;
    p.position = position;
    // World-space particles are converted once, at birth, so later movement of the object doesn't
    // carry them along.
    if (space_ == SimulationSpace::World) {
        p.position = GetTransform()->TransformPoint(position);
        p.velocity = GetTransform()->TransformVector(p.velocity);
    }
    // The lower limit keeps Paint from dividing by a zero lifetime.
    p.startLifetime = std::max(Pick(startLifetime_), 0.0001f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = Pick(startSize_);
    p.startColor = startColor_;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime)
{
    if (paused_ || deltaTime <= 0)
        return;
    const bool wasAlive = IsAlive();
    const bool hadParticles = !particles_.empty();
    // Particles age first, so that one born this step keeps its whole life.
    for (Particle& p : particles_) {
        p.remainingLifetime -= deltaTime;
        p.velocity += gravity_ * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (playing_) {
        // Times are measured from the end of the start delay, and only the part of the step inside
        // the emitting span counts. With a delay of 1, a step from 0.9 to 1.2 emits for 0.2
        // seconds.
        const float before = time_ - startDelay_;
        time_ += deltaTime;
        const float after = time_ - startDelay_;
        const float end = looping_ ? after : std::min(after, duration_);
        const float begin = std::max(before, 0.0f);
        if (end > begin) {
            // The fraction is carried over, so low rates still emit: at 10 per second, steps of
            // 0.25 give 2 particles, then 3.
            emitCarry_ += rate_ * rateMultiplier_ * (end - begin);
            const int count = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(count);
            Emit(count);
        }
        // Bursts once per cycle.
        if (after >= 0 && !bursts_.empty()) {
            const float cycleLength = std::max(duration_, 0.0001f);
            while (true) {
                // nextBurst_ counts on across cycles. With 3 bursts, a value of 4 is the second
                // burst of cycle 1; at burst time 0.5 and duration 2 it is due at 2.5.
                const std::size_t cycle = nextBurst_ / bursts_.size();
                const Burst& b = bursts_[nextBurst_ % bursts_.size()];
                const float at = static_cast<float>(cycle) * cycleLength + b.time;
                // Stops at the first burst not yet due, so bursts go off in list order. A long
                // step can fire several, and a system that doesn't loop ends after cycle 0.
                if (at > after || (!looping_ && cycle > 0) || (!looping_ && b.time > duration_))
                    break;
                Emit(b.count);
                ++nextBurst_;
            }
        }
        if (!looping_ && after >= duration_)
            playing_ = false;
    }
    // hadParticles covers the step in which the last particle dies, which also changes what is
    // seen.
    if (hadParticles || !particles_.empty())
        ChangeTracker::MarkVisible(GetTransform());
    // Comes last because Finish may disable or destroy the object. Comparing with wasAlive runs
    // the stop action once, not on each idle step.
    if (wasAlive && !IsAlive())
        Finish();
}

void ParticleSystem::Finish()
{
    switch (stopAction_) {
    case StopAction::None:
        return;
    case StopAction::Disable:
        GetGameObject()->SetActive(false);
        return;
    case StopAction::Destroy:
        Object::Destroy(GetGameObject());
        return;
    case StopAction::Callback: {
        // A handler may destroy this system, so the reference is checked before onStopped, a
        // member, is used.
        const Ref<ParticleSystem> alive(this);
        for (const auto& component : GetGameObject()->Components())
            if (auto* handler = dynamic_cast<IParticleSystemStoppedHandler*>(component.get()))
                handler->OnParticleSystemStopped();
        if (alive)
            onStopped.Invoke();
        return;
    }
    }
}

// A negative max means no limit.
int ParticleSystem::GetParticles(std::vector<Particle>& out, int max) const
{
    const std::size_t n = max < 0 ? particles_.size() : std::min(particles_.size(), static_cast<std::size_t>(max));
    out.assign(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(n));
    return static_cast<int>(n);
}

// Overwrites living particles from the front and adds none: with 5 alive, 8 given and a count of
// 3, the first 3 change. Setting a remaining lifetime to 0 or less removes that particle.
void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count)
{
    const std::size_t n = std::min({particles_.size(), particles.size(), static_cast<std::size_t>(std::max(count, 0))});
    std::copy_n(particles.begin(), n, particles_.begin());
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    ChangeTracker::MarkVisible(GetTransform());
}

void ParticleSystem::UpdateAll(float deltaTime, float unscaledDeltaTime)
{
    // Walks a copy, since stop actions and handlers can change the live list during the loop.
    for (ParticleSystem* system : std::vector<ParticleSystem*>(Live())) {
        const Ref<ParticleSystem> alive(system);
        if (alive && system->IsActiveAndEnabled())
            system->Simulate(system->unscaled_ ? unscaledDeltaTime : deltaTime);
    }
}

void ParticleSystem::Paint(UIPaintContext& context)
{
    if (particles_.empty())
        return;
    const Color base = DrawColor();
    std::vector<PixelPoint> outline;
    for (const Particle& p : particles_) {
        // Runs from 1 at birth to 0 at death. With 0.5 of 2 seconds left it is 0.25, so a
        // shrinking particle of size 8 is drawn at 2.
        const float life = Mathf::Clamp01(p.remainingLifetime / p.startLifetime);
        const float size = p.startSize * (shrinkOut_ ? life : 1.0f);
        Color c = p.startColor * base;
        if (fadeOut_)
            c.a *= life;
        if (size <= 0 || c.a <= 0)
            continue;
        const Vector3 local = space_ == SimulationSpace::World ? GetTransform()->InverseTransformPoint(p.position) : p.position;
        const float half = size * 0.5f;
        outline = particleShape_ == ParticleShape::Square
                      ? ShapeOutline::Rectangle(local.x - half, local.y - half, size, size)
                      : ShapeOutline::Ellipse(local.x, local.y, half, half, context.pixelsPerUnit);
        // The outline is built in local units and only then mapped to pixels.
        ShapeOutline::Transform(outline, context.toPixels);
        context.painter.FillPolygon(outline, context.Shade(c));
    }
}

} // namespace engine
