#pragma once

#include "engine/core/GameObject.h"

namespace Vantor {

// A chest picture drawn with shapes: a box with bands and a lock, a closed lid and an open lid,
// in the wooden (NONE) and the gold (GOLD) looks, animated by "Animators/Chest", with its reward
// effect object ("Meta/ChestRewardsItem": coin and booster chips, the ghost's appearance).
class ChestControllerPrefab {
public:
    static constexpr const char* RewardsItemPath = "Meta/ChestRewardsItem";

    // The chest under `parent` (420 x 400, centred); its ChestController is on the returned object.
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildRewardsItem(engine::Transform* parent);
};

}  // namespace Vantor
