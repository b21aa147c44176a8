/*
 * Plays an effect that lasts as long as its animation. The animator's enabled flag links the two
 * halves: the play routine sets it and waits for it to drop, and the end event, routed through the
 * handler added in Awake, clears it.
 */
#include "gameplay/effects/EffectAnimationItem.h"

#include "foundation/CoroutineExecutor.h"

namespace Vantor::Words {

// Reads _endKey and the receiver once, so Setup and SetEndKey have to come before the item wakes.
void EffectAnimationItem::Awake() {
    if (Extensions::AnimatorEventReceiver* receiver = _animatorEventReceiver.Get()) {
        engine::Ref<EffectAnimationItem> self = this;
        receiver->AddHandler(_endKey, [self] {
            if (self) self->OnEndAnimation();
        }, true);
    }
}

void EffectAnimationItem::OnEndAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

void EffectAnimationItem::Play(std::function<void()> callback) {
    CoroutineExecutor::GlobalExecute(PlayCoroutine(this, std::move(callback)));
}

engine::Routine EffectAnimationItem::PlayCoroutine(engine::Ref<EffectAnimationItem> self, std::function<void()> callback) {
    if (engine::GameObject* root = self->_gameObject.Get()) root->SetActive(true);
    if (engine::Animator* animator = self->_animator.Get()) animator->SetEnabled(true);
    // The predicate holds a plain pointer to the routine's own handle (see docs/engine.md, Routines).
    const engine::Ref<EffectAnimationItem>* item = &self;
    // A destroyed item or a missing animator also ends the wait, so the callback still runs.
    auto ended = engine::WaitUntil([item] {
        const EffectAnimationItem* live = item->Get();
        return !live || !live->_animator || !live->_animator->Enabled();
    });
    co_await ended;
    if (callback) callback();
    // The item may have gone during the wait or in the callback, so it is checked again.
    if (self)
        if (engine::GameObject* root = self->_gameObject.Get()) root->SetActive(false);
}

void EffectAnimationItem::Setup(engine::GameObject* root, engine::Animator* animator,
                                Extensions::AnimatorEventReceiver* receiver) {
    _gameObject = root;
    _animator = animator;
    _animatorEventReceiver = receiver;
}

}  // namespace Vantor::Words
