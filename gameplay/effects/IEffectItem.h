#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace Vantor::Words {

// A full-screen effect the effects manager plays by its id.
class IEffectItem : public engine::Behaviour {
public:
    virtual void Play(std::function<void()> callback) = 0;
};

}  // namespace Vantor::Words
