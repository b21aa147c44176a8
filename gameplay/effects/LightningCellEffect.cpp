#include "gameplay/effects/LightningCellEffect.h"

#include "engine/core/Random.h"
#include "foundation/CoroutineExecutor.h"

namespace Vantor::Words {

void LightningCellEffect::Play(Callback invokeCallback, Callback finishCallback) {
    PlayCoroutine(engine::Random::Range(_startDelay.x, _startDelay.y), std::move(invokeCallback),
                  std::move(finishCallback));
}

void LightningCellEffect::PlayCoroutine(float delay, Callback invokeCallback, Callback finishCallback) {
    CoroutineExecutor::Stop(_coroutine);
    _coroutine = CoroutineExecutor::LocalExecute(Delayed(this, delay, std::move(invokeCallback),
                                                         std::move(finishCallback)),
                                                 GetGameObject());
}

engine::Routine LightningCellEffect::Delayed(engine::Ref<LightningCellEffect> self, float delay,
                                             Callback invokeCallback, Callback finishCallback) {
    co_await engine::WaitForSeconds(delay);
    if (self) self->PlayNow(std::move(invokeCallback), std::move(finishCallback));
}

void LightningCellEffect::OnDestroy() { CoroutineExecutor::Stop(_coroutine); }

}  // namespace Vantor::Words
