#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/AnimatorEventReceiver.h"
#include "foundation/ui/ParticleSystemEventReceiver.h"

namespace Vantor::Words {

// The effect of a hint on one grid cell. Its animation says when the cell is to open ("invoke")
// and when it is over ("finish"); a particle-only effect does both when its particles stop.
class BaseBoosterCellEffect : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Keeps the callbacks and shows the effect, which starts its animation and particles.
    virtual void Play(Callback invokeCallback, Callback finishCallback);
    virtual void OnParticleCompleteHandler();
    virtual void OnAnimatorEventsHandler(const std::string& name);

    engine::GameObject* Root() const { return _gameObject.Get(); }

    // Wiring, as the effect's template sets it.
    void Setup(engine::GameObject* root, engine::RectTransform* rectTransform, engine::ParticleSystem* particles,
               Extensions::ParticleSystemEventReceiver* particlesReceiver, engine::Animator* animator,
               Extensions::AnimatorEventReceiver* animatorReceiver);

protected:
    void Awake() override;
    void OnDestroy() override;
    // Plays as the base does, for the subclasses that wait first.
    void PlayNow(Callback invokeCallback, Callback finishCallback);
    static void Run(const Callback& callback) {
        if (callback) callback();
    }
    // Runs the routine on this object, dropping the one still running.
    void RestartRoutine(engine::Routine routine);

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<Extensions::ParticleSystemEventReceiver> _particleSystemEventReceiver;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Extensions::AnimatorEventReceiver> _animatorEventReceiver;
    Callback _invokeCallback;
    Callback _finishCallback;
    engine::Coroutine _coroutine;
};

}  // namespace Vantor::Words
