#pragma once
#include "engine/core/Transform.h"
#include "gameplay/effects/HintCellEffectController.h"
#include "gameplay/effects/HintWordEffectController.h"
#include "gameplay/effects/LightningCellEffect.h"
#include "gameplay/effects/PlaneBoosterFlier.h"

namespace Vantor::Words {

// The hint effects of the words grid: a golden spark strike on a cell for the letter hints and a
// glowing plane with a spark trail for the word hints. Each controller is stretched over its
// parent; the word controller's root must share the grid cells' space (give it the grid's
// content, or an object laid over it).
class HintEffectsPrefab {
public:
    static HintCellEffectController* BuildCellEffects(engine::Transform* parent);
    static HintWordEffectController* BuildWordEffects(engine::Transform* parent);
    static LightningCellEffect* BuildLightning(engine::Transform* parent);
    static PlaneBoosterFlier* BuildPlane(engine::Transform* parent);
};

}  // namespace Vantor::Words
