/*
 * Declares the effect that shows a ghost object, plays one animator state on it and calls back
 * when the animator reports "finish". The links and the state name have to be set before the
 * object wakes, since Awake subscribes to the event receiver.
 */
#pragma once
// The ghost helper's appearance over an opened chest that grants ghost-helper time.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/ui/AnimatorEventReceiver.h"
#include "meta/IChestRewardItem.h"

namespace Vantor {

class ChestTovinRewardItem : public IChestRewardItem {
public:
    engine::Ref<engine::GameObject> _mainObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Extensions::AnimatorEventReceiver> _animatorEventReceiver;
    std::string _stateName = "Play";

    void Stop() override;
    // A callback still waiting from an earlier Play is replaced without being called.
    void Play(std::function<void()> finishCallback);
    virtual void OnAnimatorEventHandler(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> _finishCallback;
};

}  // namespace Vantor
