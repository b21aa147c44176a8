#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The counter panels of the special game modes (bees, food, score), under the top bar. Each mode
// slides its own panel in when it takes a level.
class SpecialModePanelsPrefab {
public:
    static constexpr float Height = 110;

    // The holder sits under the top bar of `parent`; the three modes are built into it.
    static engine::GameObject* Build(engine::Transform* parent, float topOffset);
};

}  // namespace Vantor::Words
