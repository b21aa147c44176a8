#pragma once
#include "engine/core/Routine.h"
#include "gameplay/effects/BaseBoosterCellEffect.h"

namespace Vantor::Words {

// The cell effect of a plane pass: it opens its cell itself after a fixed delay.
class PlaneBoosterFlierEffect : public BaseBoosterCellEffect {
public:
    // Plays without an invoke callback, and runs `invokeCallback` after `_invokeDelay` seconds;
    // a new play drops a wait still running.
    void Play(Callback invokeCallback, Callback finishCallback) override;
    virtual void PlayCoroutine(float delay, Callback invokeCallback, Callback finishCallback);

    void SetInvokeDelay(float seconds) { _invokeDelay = seconds; }

private:
    static engine::Routine Delayed(engine::Ref<PlaneBoosterFlierEffect> self, float delay, Callback invokeCallback,
                                   Callback finishCallback);

    float _invokeDelay = 0;
};

}  // namespace Vantor::Words
