#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/AnimatorEventReceiver.h"

namespace Vantor::Words {

// An effect played by an animation that ends on its "end" event.
class EffectAnimationItem : public engine::Behaviour {
public:
    // Shows its root, runs the animator until the end event switches it off, calls back, hides.
    virtual void Play(std::function<void()> callback);
    virtual void OnEndAnimation();

    void Setup(engine::GameObject* root, engine::Animator* animator, Extensions::AnimatorEventReceiver* receiver);
    void SetEndKey(std::string key) { _endKey = std::move(key); }

protected:
    void Awake() override;

private:
    static engine::Routine PlayCoroutine(engine::Ref<EffectAnimationItem> self, std::function<void()> callback);

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Extensions::AnimatorEventReceiver> _animatorEventReceiver;
    std::string _endKey = "end";
};

}  // namespace Vantor::Words
