#pragma once
// Sits on an animated child of a reward animation and hands its animation events to the
// LuckyWheelAnimationItem above it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace Vantor::Screens::LuckyWheel {

class LuckyWheelAnimationHandler : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    // Nothing when no reward animation is above the handler.
    virtual void AnimationHandle(const std::string& p);

    void OnAnimationEvent(const std::string& name) override { AnimationHandle(name); }
};

}  // namespace Vantor::Screens::LuckyWheel
