#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Vantor::Extensions {

// Relays the animation events of the animator beside it: a callback per event name, then onEvent.
class AnimatorEventReceiver : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    engine::Event<const std::string&> onEvent;

    // Called by the clips' animation events.
    void Invoke(const std::string& param) { SendAnimationEvent(param); }
    void SendAnimationEvent(const std::string& param);
    // With `override` set and a callback registered, the new one runs after it; else it replaces it.
    void AddHandler(const std::string& param, std::function<void()> callback, bool override);

    void OnAnimationEvent(const std::string& name) override { Invoke(name); }

private:
    std::map<std::string, std::function<void()>> _events;
};

}  // namespace Vantor::Extensions
