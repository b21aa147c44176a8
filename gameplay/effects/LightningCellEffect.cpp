/*
 * Puts a random wait in front of the cell effect's play: Play draws the delay, a routine waits it
 * out, and PlayNow then takes both callbacks.
 */
#include "gameplay/effects/LightningCellEffect.h"

#include "engine/core/Random.h"

namespace Vantor::Words {

void LightningCellEffect::Play(Callback invokeCallback, Callback finishCallback) {
    PlayCoroutine(engine::Random::Range(_startDelay.x, _startDelay.y), std::move(invokeCallback),
                  std::move(finishCallback));
}

void LightningCellEffect::PlayCoroutine(float delay, Callback invokeCallback, Callback finishCallback) {
    RestartRoutine(Delayed(this, delay, std::move(invokeCallback), std::move(finishCallback)));
}

engine::Routine LightningCellEffect::Delayed(engine::Ref<LightningCellEffect> self, float delay,
                                             Callback invokeCallback, Callback finishCallback) {
    co_await engine::WaitForSeconds(delay);
    // If the effect is destroyed during the wait, neither callback is called.
    if (self) self->PlayNow(std::move(invokeCallback), std::move(finishCallback));
}

}  // namespace Vantor::Words
