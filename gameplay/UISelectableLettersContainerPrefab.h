#pragma once
#include "engine/core/Transform.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/wheel/LetterConnectionController.h"

namespace Vantor::Words {

// The letter wheel as the gameplay scene places it under the grid: a round soft backdrop, the
// connection line over it and the letters' circle on top. The root is a 760 x 760 square
// anchored where the parent puts it; the connection line is a child
// (`GetComponentInChildren<LetterConnectionController>()`, or `Connection(root)`).
class UISelectableLettersContainerPrefab {
public:
    static constexpr float Size = 760;

    static UISelectableLettersContainer* Build(engine::Transform* parent);
    static LetterConnectionController* Connection(const UISelectableLettersContainer* wheel);
};

}  // namespace Vantor::Words
