#pragma once
#include "engine/core/Transform.h"
#include "gameplay/wheel/UIFlyingLettersController.h"

namespace Vantor::Words {

// The flying-letters layer: stretched over its parent (put it above the grid and the wheel), with
// the template of the extra-word letter (a bold letter on an orange circle).
class UIFlyingLettersControllerPrefab {
public:
    static UIFlyingLettersController* Build(engine::Transform* parent);
    static FlyingLetterUICell* BuildLetter(engine::Transform* parent);
};

}  // namespace Vantor::Words
