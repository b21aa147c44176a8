#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/screen/HintLetterSelectController.h"

namespace Vantor::Words {

// The letter-select layer: a dark veil over the screen (the grid's canvas is lifted above it)
// with a round back button at the bottom.
class HintLetterSelectControllerPrefab {
public:
    static constexpr int SortingOrder = 50;

    static HintLetterSelectController* Build(engine::Transform* parent, engine::Canvas* gridCanvas);
};

}  // namespace Vantor::Words
