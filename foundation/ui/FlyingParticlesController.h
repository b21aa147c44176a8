#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "foundation/ui/ParticlesTarget.h"

namespace Vantor::UI {

// Flies a burst of particles from a start point to a target and calls back when the effect is
// over: delay + 0.5 s + the emitter's duration and start delay + 1.5 s after the call.
class FlyingParticlesController : public engine::Behaviour {
public:
    static constexpr float BurstWait = 0.5f;
    static constexpr float TailWait = 1.5f;

    using Callback = std::function<void()>;

    void SetTemplate(ParticlesTarget* particlesTarget) { _particlesTarget = particlesTarget; }

    // `duration` is accepted for the callers' sake; the timing comes from the emitter.
    virtual void ShowFlyAnimation(engine::Vector2 startScreenPosition, engine::Transform* targetTransform,
                                  engine::Camera* mCamera, int count, float delay, float duration, Callback callback);
    virtual void ShowFlyAnimation(engine::Vector2 startScreenPosition, engine::Vector3 finishPosition,
                                  engine::Camera* mCamera, int count, float delay, float duration, Callback callback);
    virtual void ShowFlyAnimation(engine::Vector3 startPosition, engine::Vector3 finishPosition, int count, float delay,
                                  float duration, Callback callback);
    // Transform target from a world start.
    virtual void ShowFlyAnimation(engine::Vector3 startPosition, engine::Transform* targetTransform, int count,
                                  float delay, float duration, Callback callback);

    virtual void StartFlying(engine::Routine enumerator);
    // A clone of the template under the template's parent, at its local placement.
    virtual ParticlesTarget* CreateObject();

    // A screen point (pixels) in the world through the camera (the main one when none is given).
    static engine::Vector3 ScreenToWorld(engine::Camera* camera, engine::Vector2 screenPosition);

private:
    static engine::Routine ShowFlyAnimationCoroutine(engine::Ref<FlyingParticlesController> self,
                                                     engine::Vector3 startPosition, engine::Vector3 finishPosition,
                                                     int count, float delay, Callback callback);

    engine::Ref<ParticlesTarget> _particlesTarget;
};

}  // namespace Vantor::UI
