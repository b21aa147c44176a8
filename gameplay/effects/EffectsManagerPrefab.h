#pragma once
#include "engine/core/Transform.h"
#include "gameplay/effects/EffectsManager.h"

namespace Vantor::Words {

// The full-screen effects layer, stretched over its parent with a canvas of its own on top:
// golden coin bursts for COINS_2 (a smaller shower) and COINS_3.
class EffectsManagerPrefab {
public:
    static constexpr int SortingOrder = 800;

    static EffectsManager* Build(engine::Transform* parent);
};

}  // namespace Vantor::Words
