/*
 * Plays a cell effect at once and opens its cell later, from a timed routine. The base play gets
 * only the finish callback, so the invoke callback runs just once, after the delay.
 */
#include "gameplay/effects/PlaneBoosterFlierEffect.h"

namespace Vantor::Words {

void PlaneBoosterFlierEffect::Play(Callback invokeCallback, Callback finishCallback) {
    PlayCoroutine(_invokeDelay, std::move(invokeCallback), std::move(finishCallback));
}

void PlaneBoosterFlierEffect::PlayCoroutine(float delay, Callback invokeCallback, Callback finishCallback) {
    RestartRoutine(Delayed(this, delay, std::move(invokeCallback), std::move(finishCallback)));
}

engine::Routine PlaneBoosterFlierEffect::Delayed(engine::Ref<PlaneBoosterFlierEffect> self, float delay,
                                                 Callback invokeCallback, Callback finishCallback) {
    if (self) self->PlayNow(nullptr, std::move(finishCallback));
    co_await engine::WaitForSeconds(delay);
    // The effect may have been destroyed during the wait, so `self` is tested again.
    if (self) Run(invokeCallback);
}

}  // namespace Vantor::Words
