#include "gameplay/effects/PlaneBoosterFlierEffect.h"

#include "foundation/CoroutineExecutor.h"

namespace Vantor::Words {

void PlaneBoosterFlierEffect::Play(Callback invokeCallback, Callback finishCallback) {
    PlayCoroutine(_invokeDelay, std::move(invokeCallback), std::move(finishCallback));
}

void PlaneBoosterFlierEffect::PlayCoroutine(float delay, Callback invokeCallback, Callback finishCallback) {
    CoroutineExecutor::Stop(_coroutine);
    _coroutine = CoroutineExecutor::LocalExecute(Delayed(this, delay, std::move(invokeCallback),
                                                         std::move(finishCallback)),
                                                 GetGameObject());
}

engine::Routine PlaneBoosterFlierEffect::Delayed(engine::Ref<PlaneBoosterFlierEffect> self, float delay,
                                                 Callback invokeCallback, Callback finishCallback) {
    if (self) self->PlayNow(nullptr, std::move(finishCallback));
    co_await engine::WaitForSeconds(delay);
    if (self) Run(invokeCallback);
}

void PlaneBoosterFlierEffect::OnDestroy() { CoroutineExecutor::Stop(_coroutine); }

}  // namespace Vantor::Words
