/*
 * Plays a burst of particles on a clone of a template, flying from a start point to a finish
 * point. The ShowFlyAnimation overloads reduce their arguments to two world positions and meet in
 * the last one, which hands a coroutine to StartFlying. That coroutine waits, gets the clone from
 * CreateObject, plays it, destroys it and then calls back. Both points are fixed when the call is
 * made, not when the delay ends.
 */
#include "foundation/ui/FlyingParticlesController.h"

#include "engine/core/GameObject.h"
#include "foundation/CoroutineExecutor.h"

namespace Vantor::UI {

// With no camera given and no main camera either, the pixel coordinates come back unchanged as the
// world position.
engine::Vector3 FlyingParticlesController::ScreenToWorld(engine::Camera* camera, engine::Vector2 screenPosition) {
    if (!camera) camera = engine::Camera::Main();
    const engine::Vector3 screen(screenPosition.x, screenPosition.y, 0);
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

void FlyingParticlesController::ShowFlyAnimation(engine::Vector2 startScreenPosition, engine::Transform* targetTransform,
                                                 engine::Camera* mCamera, int count, float delay, float duration,
                                                 Callback callback) {
    ShowFlyAnimation(ScreenToWorld(mCamera, startScreenPosition), targetTransform, count, delay, duration,
                     std::move(callback));
}

void FlyingParticlesController::ShowFlyAnimation(engine::Vector2 startScreenPosition, engine::Vector3 finishPosition,
                                                 engine::Camera* mCamera, int count, float delay, float duration,
                                                 Callback callback) {
    ShowFlyAnimation(ScreenToWorld(mCamera, startScreenPosition), finishPosition, count, delay, duration,
                     std::move(callback));
}

void FlyingParticlesController::ShowFlyAnimation(engine::Vector3 startPosition, engine::Transform* targetTransform,
                                                 int count, float delay, float duration, Callback callback) {
    // The target's position is read once, here, so a target that moves during the delay or the
    // flight is not followed. A null target sends the particles to a default Vector3.
    const engine::Vector3 finish = targetTransform ? targetTransform->Position() : engine::Vector3();
    ShowFlyAnimation(startPosition, finish, count, delay, duration, std::move(callback));
}

void FlyingParticlesController::ShowFlyAnimation(engine::Vector3 startPosition, engine::Vector3 finishPosition,
                                                 int count, float delay, float, Callback callback) {
    StartFlying(ShowFlyAnimationCoroutine(this, startPosition, finishPosition, count, delay, std::move(callback)));
}

void FlyingParticlesController::StartFlying(engine::Routine enumerator) {
    CoroutineExecutor::LocalExecute(std::move(enumerator), GetGameObject());
}

// Returns null when no template is set or cloning fails; the coroutine then plays nothing.
ParticlesTarget* FlyingParticlesController::CreateObject() {
    ParticlesTarget* source = _particlesTarget.Get();
    if (!source) return nullptr;
    engine::Transform* templateTransform = source->GetTransform();
    ParticlesTarget* clone = engine::Object::Instantiate(source, templateTransform->Parent());
    if (!clone) return nullptr;
    engine::Transform* t = clone->GetTransform();
    t->SetLocalPosition(templateTransform->LocalPosition());
    t->SetLocalRotation(templateTransform->LocalRotation());
    t->SetLocalScale(templateTransform->LocalScale());
    return clone;
}

// Static and handed a Ref, as the controller may be gone once the delay is over. The arguments are
// taken by value so that the coroutine frame keeps its own copies across the waits.
engine::Routine FlyingParticlesController::ShowFlyAnimationCoroutine(engine::Ref<FlyingParticlesController> self,
                                                                     engine::Vector3 startPosition,
                                                                     engine::Vector3 finishPosition, int count,
                                                                     float delay, Callback callback) {
    co_await engine::WaitForSeconds(delay);
    engine::Ref<ParticlesTarget> clone = self ? self->CreateObject() : nullptr;
    if (clone) {
        engine::Transform* t = clone->GetTransform();
        // Only x and y come from the start point; z stays as the template's placement gave it.
        t->SetPosition(engine::Vector3(startPosition.x, startPosition.y, t->Position().z));
        clone->GetGameObject()->SetActive(true);
        clone->SetTarget(finishPosition);
        clone->PlayFx(count);
    }
    co_await engine::WaitForSeconds(BurstWait);
    // With a delay of 0.2 s and an emitter total of 1 s the callback comes after about 0.2 + 0.5 +
    // 1 + 1.5 = 3.2 s; with no clone it comes after 2.2 s.
    co_await engine::WaitForSeconds((clone ? clone->FxSumDurationDelay() : 0.0f) + TailWait);
    if (clone) engine::Object::Destroy(clone->GetGameObject());
    // Runs even when no clone was made, so a caller waiting for the end of the effect still gets
    // it.
    if (callback) callback();
}

}  // namespace Vantor::UI
