#pragma once
// The reward effect object of a chest: its chips burst and its ghost appearance.
#include <functional>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "meta/ChestChipsRewardItem.h"
#include "meta/ChestTovinRewardItem.h"

namespace Vantor {

class ChestRewardsItem : public engine::Behaviour {
public:
    engine::Ref<ChestChipsRewardItem> _chips;
    engine::Ref<ChestTovinRewardItem> _tovin;

    void SetRewards(const std::map<Words::EInventoryItem, int>& rewards);
    void Play(std::function<void()> invokeCallback, std::function<void()> finishCallback);
    void PlayTovinEffect(std::function<void()> finishCallback);
    void Stop(bool chips, bool tovin);

protected:
    void Awake() override { Stop(true, true); }
};

}  // namespace Vantor
