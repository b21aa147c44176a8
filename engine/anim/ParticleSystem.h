#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

struct Particle
{
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 1;
    float startSize = 10;
    Color startColor = Color::White();
    float rotation = 0;
};

// A component that hears when a particle system on its object has stopped and all its
// particles died (with the Callback stop action).
class IParticleSystemStoppedHandler
{
public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// A CPU emitter drawn as small round (or square) shapes in its canvas: emits for `duration`
// seconds after `startDelay` by rate and bursts from a shape, moves particles by their speed and
// gravity, fades them over their life. Positions are in the system's local space, or in world
// space with World simulation.
class ParticleSystem : public Graphic
{
public:
    enum class ShapeType { Point, Circle, Box };
    enum class SimulationSpace { Local, World };
    enum class StopAction { None, Disable, Destroy, Callback };
    enum class ParticleShape { Circle, Square };
    struct Burst
    {
        float time = 0;
        int count = 10;
    };
    struct Range
    {
        float min = 0, max = 0;
    };

    ParticleSystem();

    Event<> onStopped;

    // Main module.
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Looping() const { return looping_; }
    void SetLooping(bool value) { looping_ = value; }
    float StartDelay() const { return startDelay_; }
    void SetStartDelay(float seconds) { startDelay_ = seconds; }
    Range StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float min, float max) { startLifetime_ = {min, max}; }
    Range StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(float min, float max) { startSpeed_ = {min, max}; }
    Range StartSize() const { return startSize_; }
    void SetStartSize(float min, float max) { startSize_ = {min, max}; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity) { gravity_ = gravity; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count; }
    SimulationSpace GetSimulationSpace() const { return space_; }
    void SetSimulationSpace(SimulationSpace space) { space_ = space; ChangeTracker::MarkVisible(GetTransform()); }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    StopAction GetStopAction() const { return stopAction_; }
    void SetStopAction(StopAction action) { stopAction_ = action; }
    bool UseUnscaledTime() const { return unscaled_; }
    void SetUseUnscaledTime(bool value) { unscaled_ = value; }
    // Fade to transparent and shrink over the life.
    bool FadeOut() const { return fadeOut_; }
    void SetFadeOut(bool value) { fadeOut_ = value; ChangeTracker::MarkVisible(GetTransform()); }
    bool ShrinkOut() const { return shrinkOut_; }
    void SetShrinkOut(bool value) { shrinkOut_ = value; ChangeTracker::MarkVisible(GetTransform()); }
    ParticleShape GetParticleShape() const { return particleShape_; }
    void SetParticleShape(ParticleShape shape) { particleShape_ = shape; ChangeTracker::MarkVisible(GetTransform()); }

    // Emission.
    float RateOverTime() const { return rate_; }
    void SetRateOverTime(float perSecond) { rate_ = perSecond; }
    float RateOverTimeMultiplier() const { return rateMultiplier_; }
    void SetRateOverTimeMultiplier(float multiplier) { rateMultiplier_ = multiplier; }
    const std::vector<Burst>& Bursts() const { return bursts_; }
    void SetBursts(std::vector<Burst> bursts) { bursts_ = std::move(bursts); }

    // Shape: where particles are born and which way they fly (outwards; Box: along +y).
    ShapeType GetShapeType() const { return shapeType_; }
    void SetShapeType(ShapeType type) { shapeType_ = type; }
    float ShapeRadius() const { return shapeRadius_; }
    void SetShapeRadius(float radius) { shapeRadius_ = radius; }
    Vector3 ShapeScale() const { return shapeScale_; }
    void SetShapeScale(Vector3 scale) { shapeScale_ = scale; }
    // Circle: the arc in degrees that particles leave by (360 all round).
    float ShapeArc() const { return shapeArc_; }
    void SetShapeArc(float degrees) { shapeArc_ = degrees; }

    void Play();
    // Stops emitting; with `clear` the live particles go too.
    void Stop(bool clear = false);
    void Clear();
    void Pause() { paused_ = true; }
    void Emit(int count);
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsEmitting() const;
    bool IsStopped() const { return !playing_ && particles_.empty(); }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    float Time() const { return time_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // Copies up to `max` live particles into `out` (resized); returns the count.
    int GetParticles(std::vector<Particle>& out, int max = -1) const;
    // Replaces the first `count` live particles; particles with no life left die.
    void SetParticles(const std::vector<Particle>& particles, int count);

    void Simulate(float deltaTime);
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);

    void Paint(UIPaintContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SpawnOne();
    void Finish();
    float Pick(Range range);

    float duration_ = 5.0f;
    bool looping_ = false;
    float startDelay_ = 0;
    Range startLifetime_{1, 1};
    Range startSpeed_{100, 100};
    Range startSize_{16, 16};
    Color startColor_ = Color::White();
    Vector3 gravity_;
    int maxParticles_ = 1000;
    SimulationSpace space_ = SimulationSpace::Local;
    bool playOnAwake_ = false;
    StopAction stopAction_ = StopAction::None;
    bool unscaled_ = false;
    bool fadeOut_ = true;
    bool shrinkOut_ = false;
    ParticleShape particleShape_ = ParticleShape::Circle;
    float rate_ = 10;
    float rateMultiplier_ = 1;
    std::vector<Burst> bursts_;
    ShapeType shapeType_ = ShapeType::Circle;
    float shapeRadius_ = 10;
    Vector3 shapeScale_ = Vector3::One();
    float shapeArc_ = 360;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;        // since Play, delay included
    float emitCarry_ = 0;   // fractional particles owed by the rate
    std::size_t nextBurst_ = 0;
    RandomGenerator random_;
};

} // namespace engine
