#pragma once
#include "engine/core/Behaviour.h"

namespace Vantor {

// A reward effect of an opened chest; it stops itself when created and whenever it is disabled.
class IChestRewardItem : public engine::Behaviour {
public:
    virtual void Stop() = 0;

protected:
    void Awake() override { Stop(); }
    void OnDisable() override { Stop(); }
};

}  // namespace Vantor
