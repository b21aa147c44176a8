#pragma once
// A reward effect for a task: one particle emitter per inventory item whose first burst emits as
// many particles as the item's amount, squeezed towards a cap for large amounts. No window uses it
// yet.
#include <functional>
#include <map>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "meta/RewardItem.h"

namespace Vantor {

class TaskRewardsItem : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::ParticleSystem> _mainParticleSystem;
    std::map<Words::EInventoryItem, engine::Ref<engine::ParticleSystem>> _particles;
    // Per item (x, y): an amount n becomes n + (x - n) * clamp(n / y, 0, 1).
    std::map<Words::EInventoryItem, engine::Vector2> _limits;

    void Set(const std::vector<RewardItem>& rewards);
    void Play(std::function<void()> callback = nullptr);
    void Stop();
    void TestPlay();

    // The particles shown for an amount under a limit (x, y), rounded half to even.
    static int LimitedCount(int amount, engine::Vector2 limit);
};

}  // namespace Vantor
