#pragma once
#include "engine/core/Transform.h"
#include "gameplay/wheel/LetterConnectionController.h"

namespace Vantor::Words {

// The connection line: a thick orange line and the finger marker, laid over `parent` in the wheel
// letters' own space (give it the wheel's letters parent, or an object at the same place).
class LetterConnectionControllerPrefab {
public:
    static LetterConnectionController* Build(engine::Transform* parent);
};

}  // namespace Vantor::Words
