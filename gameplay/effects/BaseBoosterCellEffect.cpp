/*
 * Shows a cell effect and reports its progress through two stored callbacks. Awake subscribes to
 * the particle and animator receivers and hides the root, so Setup must have run before it.
 * PlayNow then stores the callbacks and shows the root, and the events that follow run them.
 */
#include "gameplay/effects/BaseBoosterCellEffect.h"

#include "foundation/CoroutineExecutor.h"

namespace Vantor::Words {

void BaseBoosterCellEffect::Awake() {
    if (auto* receiver = _particleSystemEventReceiver.Get())
        receiver->onStoppedEvent.Add(this, &BaseBoosterCellEffect::OnParticleCompleteHandler);
    if (auto* receiver = _animatorEventReceiver.Get())
        receiver->onEvent.Add(this, &BaseBoosterCellEffect::OnAnimatorEventsHandler);
    if (engine::GameObject* root = _gameObject.Get()) root->SetActive(false);
}

void BaseBoosterCellEffect::OnDestroy() { CoroutineExecutor::Stop(_coroutine); }

void BaseBoosterCellEffect::Play(Callback invokeCallback, Callback finishCallback) {
    PlayNow(std::move(invokeCallback), std::move(finishCallback));
}

void BaseBoosterCellEffect::PlayNow(Callback invokeCallback, Callback finishCallback) {
    _invokeCallback = std::move(invokeCallback);
    _finishCallback = std::move(finishCallback);
    if (engine::GameObject* root = _gameObject.Get()) root->SetActive(true);
    // A pooled copy shows again: its particles and animation start over.
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
    // Names the state the animator is already in and starts it at time 0, so a state that has run
    // to its end plays again.
    if (engine::Animator* animator = _animator.Get()) animator->Play(animator->GetCurrentAnimatorStateInfo(0).name, -1, 0);
}

void BaseBoosterCellEffect::RestartRoutine(engine::Routine routine) {
    // Only one routine is tracked, so the old one must stop before its handle is overwritten.
    CoroutineExecutor::Stop(_coroutine);
    _coroutine = CoroutineExecutor::LocalExecute(std::move(routine), GetGameObject());
}

void BaseBoosterCellEffect::OnParticleCompleteHandler() {
    // The root is hidden before the callbacks run, so one that plays the effect again does not
    // have it hidden afterwards. Both are copied first: a new Play from the first callback
    // replaces the members, yet the second call still belongs to this run.
    if (engine::GameObject* root = _gameObject.Get()) root->SetActive(false);
    const Callback invoke = _invokeCallback;
    const Callback finish = _finishCallback;
    Run(invoke);
    Run(finish);
}

void BaseBoosterCellEffect::OnAnimatorEventsHandler(const std::string& name) {
    if (name == "invoke") {
        Run(_invokeCallback);
    } else if (name == "finish") {
        if (engine::GameObject* root = _gameObject.Get()) root->SetActive(false);
        const Callback finish = _finishCallback;
        Run(finish);
    }
}

void BaseBoosterCellEffect::Setup(engine::GameObject* root, engine::RectTransform* rectTransform,
                                  engine::ParticleSystem* particles,
                                  Extensions::ParticleSystemEventReceiver* particlesReceiver,
                                  engine::Animator* animator, Extensions::AnimatorEventReceiver* animatorReceiver) {
    _gameObject = root;
    _rectTransform = rectTransform;
    _particleSystem = particles;
    _particleSystemEventReceiver = particlesReceiver;
    _animator = animator;
    _animatorEventReceiver = animatorReceiver;
}

}  // namespace Vantor::Words
