#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "gameplay/effects/BaseBoosterCellEffect.h"

namespace Vantor::Words {

// A strike on a cell after a random wait, so the cells of one booster light up at scattered moments.
class LightningCellEffect : public BaseBoosterCellEffect {
public:
    // Waits a random time between the two bounds of `_startDelay` (both included), then plays;
    // a new play drops a wait still running.
    void Play(Callback invokeCallback, Callback finishCallback) override;
    virtual void PlayCoroutine(float delay, Callback invokeCallback, Callback finishCallback);

    void SetStartDelay(engine::Vector2 bounds) { _startDelay = bounds; }

private:
    static engine::Routine Delayed(engine::Ref<LightningCellEffect> self, float delay, Callback invokeCallback,
                                   Callback finishCallback);

    engine::Vector2 _startDelay{0, 0};
};

}  // namespace Vantor::Words
