/*
 * Drives a reward effect whose emitters release particles according to the reward amounts. Set
 * must come before Play, as it writes the burst counts that the emitters use; Play and Stop act
 * only on the main particle system.
 */
#include "meta/tasks/TaskRewardsItem.h"

#include <algorithm>
#include <cmath>

namespace Vantor {

int TaskRewardsItem::LimitedCount(int amount, engine::Vector2 limit) {
    const double n = amount;
    // With limit (20, 100), 50 gives t = 0.5 and 50 - 30 * 0.5 = 35, while 100 and above give 20.
    // A y of zero or less gives x for any amount.
    const double t = limit.y > 0 ? std::clamp(n / limit.y, 0.0, 1.0) : 1.0;
    return static_cast<int>(std::nearbyint(n + (limit.x - n) * t));  // the default rounding is half to even
}

void TaskRewardsItem::Set(const std::vector<RewardItem>& rewards) {
    for (const auto& [item, emitter] : _particles) {
        if (!emitter) continue;
        emitter->Clear();
        int amount = 0;
        for (const auto& reward : rewards)
            if (reward.EntityType() == item) amount += reward.EntityCount();
        if (const auto limit = _limits.find(item); limit != _limits.end()) amount = LimitedCount(amount, limit->second);
        std::vector<engine::ParticleSystem::Burst> bursts = emitter->Bursts();
        if (bursts.empty()) bursts.emplace_back();
        // An item absent from the rewards gets 0, which replaces the count of an earlier reward.
        bursts.front().count = std::max(0, amount);
        emitter->SetBursts(std::move(bursts));
    }
}

void TaskRewardsItem::Play(std::function<void()>) {
    if (_mainParticleSystem) _mainParticleSystem->Play();
}

void TaskRewardsItem::Stop() {
    if (_mainParticleSystem) _mainParticleSystem->Stop();
}

void TaskRewardsItem::TestPlay() {
    std::vector<RewardItem> rewards;
    // Uses y as the amount, the point where the limit takes full effect.
    for (const auto& [item, limit] : _limits) rewards.emplace_back(item, static_cast<int>(limit.y));
    Set(rewards);
    Play();
}

}  // namespace Vantor
