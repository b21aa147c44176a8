/*
 * Turns reward amounts into particle bursts and reports when the effect is over. Set has to run
 * before Play, as it fixes the burst sizes. The finish callback waits for the receiver's stopped
 * event, unless Stop discards it first.
 */
#include "meta/ChestChipsRewardItem.h"

#include <algorithm>
#include <cmath>

#include "foundation/CoroutineExecutor.h"

namespace Vantor {

void ChestChipsRewardItem::Awake() {
    if (_particleSystemEventReceiver)
        _particleSystemEventReceiver->onStoppedEvent.Add(this, &ChestChipsRewardItem::OnParticleSystemStoppedHandler);
    IChestRewardItem::Awake();
}

void ChestChipsRewardItem::OnDestroy() {
    if (_particleSystemEventReceiver)
        _particleSystemEventReceiver->onStoppedEvent.Remove(this, &ChestChipsRewardItem::OnParticleSystemStoppedHandler);
}

int ChestChipsRewardItem::ParticlesCount(Words::EInventoryItem item, int amount) const {
    const auto limit = _limits.find(item);
    if (amount <= 0 || limit == _limits.end()) return std::max(amount, 0);
    const Limit& l = limit->second;
    // The amount is scaled from 0..z to x..y and capped at y. With x = 5, y = 20 and z = 100, an
    // amount of 50 gives 12.5, hence 12, and 300 gives 20. A z of 0 or less gives y at once.
    const double t = l.z > 0 ? std::clamp(static_cast<double>(amount) / l.z, 0.0, 1.0) : 1.0;
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(l.x + (l.y - l.x) * t));
}

void ChestChipsRewardItem::Set(const std::map<Words::EInventoryItem, int>& rewards) {
    for (const auto& [item, emitter] : _emitters) {
        if (!emitter) continue;
        emitter->Clear();
        const auto amount = rewards.find(item);
        // An item without a reward gets a burst of 0, which wipes the count of an earlier chest.
        const int count = ParticlesCount(item, amount == rewards.end() ? 0 : amount->second);
        emitter->SetBursts({{0.0f, count}});
    }
}

void ChestChipsRewardItem::Play(std::function<void()> invokeCallback, std::function<void()> finishCallback) {
    _finishCallback = std::move(finishCallback);
    if (_mainParticleSystem) {
        _mainParticleSystem->GetGameObject()->SetActive(true);
        _mainParticleSystem->Play();
    }
    for (const auto& [item, emitter] : _emitters)
        if (emitter) emitter->Play();
    if (invokeCallback) CoroutineExecutor::Perform(std::move(invokeCallback), _invokeTime, GetGameObject());
}

void ChestChipsRewardItem::OnParticleSystemStoppedHandler() {
    // The member is emptied before the call, so the callback may start Play again with a new
    // callback, and a repeated stop event runs nothing.
    auto callback = std::move(_finishCallback);
    _finishCallback = nullptr;
    if (callback) callback();
}

void ChestChipsRewardItem::Stop() {
    // Cleared before the deactivation, so a stop event that follows from it cannot run the
    // callback.
    _finishCallback = nullptr;
    if (_mainParticleSystem) _mainParticleSystem->GetGameObject()->SetActive(false);
}

}  // namespace Vantor
