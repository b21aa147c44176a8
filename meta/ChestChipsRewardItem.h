#pragma once
// The chips burst of an opened chest: one emitter per inventory item, each emitting once a
// particle count scaled from the granted amount.
#include <functional>
#include <map>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "foundation/ui/ParticleSystemEventReceiver.h"
#include "meta/IChestRewardItem.h"
#include "puzzle/EInventoryItem.h"

namespace Vantor {

class ChestChipsRewardItem : public IChestRewardItem {
public:
    // Amounts up to `z` map linearly onto `x` .. `y` particles.
    struct Limit {
        int x = 0;
        int y = 0;
        int z = 1;
    };

    engine::Ref<engine::ParticleSystem> _mainParticleSystem;
    engine::Ref<Extensions::ParticleSystemEventReceiver> _particleSystemEventReceiver;
    float _invokeTime = 1.0f;
    std::map<Words::EInventoryItem, engine::Ref<engine::ParticleSystem>> _emitters;
    std::map<Words::EInventoryItem, Limit> _limits;

    // The particles an amount of the item emits.
    int ParticlesCount(Words::EInventoryItem item, int amount) const;

    void Stop() override;
    virtual void Play(std::function<void()> invokeCallback, std::function<void()> finishCallback);
    virtual void Set(const std::map<Words::EInventoryItem, int>& rewards);
    virtual void OnParticleSystemStoppedHandler();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> _finishCallback;
};

}  // namespace Vantor
