/*
 * Plays a particle flight on a temporary copy of a template panel. ShowFlyAnimation stops the
 * previous flight and starts a new routine, which waits, places and fires the copy, sets the
 * shared flag after the burst and destroys the copy after its tail. Callers can poll that flag to
 * learn when the burst is over.
 */
#include "foundation/ui/AnimationUITools.h"

#include "engine/core/GameObject.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/ui/FlyingParticlesController.h"

namespace Vantor::UI {

void AnimationUITools::ShowFlyAnimation(ParticlesTarget* particlesTarget, engine::Vector2 screenPos,
                                        engine::Transform* parentForMoneyFly, engine::Camera* mCamera, int count,
                                        float delay) {
    _animationShown = false;
    CoroutineExecutor::Stop(_flight);
    _flight = {};
    if (!particlesTarget) return;
    _flight = CoroutineExecutor::LocalExecute(Flight(particlesTarget, screenPos, parentForMoneyFly, mCamera, count, delay),
                                              particlesTarget->GetGameObject());
}

// The parameters are Refs rather than plain pointers because the objects may be destroyed during
// the waits; they are tested again before use.
engine::Routine AnimationUITools::Flight(engine::Ref<ParticlesTarget> particlesTarget, engine::Vector2 screenPos,
                                         engine::Ref<engine::Transform> parentForMoneyFly,
                                         engine::Ref<engine::Camera> mCamera, int count, float delay) {
    co_await engine::WaitForSeconds(delay);
    engine::Ref<ParticlesTarget> clone;
    // If the template is gone after the delay there is no copy, yet the waits still run and the
    // flag still becomes true.
    if (particlesTarget) {
        engine::Transform* templateTransform = particlesTarget->GetTransform();
        clone = engine::Object::Instantiate(particlesTarget.Get(), templateTransform->Parent());
    }
    if (clone) {
        clone->GetGameObject()->SetActive(true);
        const engine::Vector3 world = FlyingParticlesController::ScreenToWorld(mCamera.Get(), screenPos);
        engine::Transform* t = clone->GetTransform();
        // The screen point gives x and y, while the depth comes from the template so that the copy
        // stays on its plane.
        t->SetPosition(engine::Vector3(world.x, world.y, particlesTarget ? particlesTarget->GetTransform()->Position().z
                                                                         : t->Position().z));
        if (parentForMoneyFly) clone->SetTarget(parentForMoneyFly->Position());
        clone->PlayFx(count);
    }
    co_await engine::WaitForSeconds(FlyingParticlesController::BurstWait);
    _animationShown = true;
    // Measured after the burst wait; without a copy only the tail wait remains.
    co_await engine::WaitForSeconds((clone ? clone->FxSumDurationDelay() : 0.0f) + FlyingParticlesController::TailWait);
    if (clone) engine::Object::Destroy(clone->GetGameObject());
}

}  // namespace Vantor::UI
