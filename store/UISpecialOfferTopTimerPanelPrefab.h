#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Store {

// The starter kit's top panel for the gameplay screen: a warm pill under the top bar with a gift
// box, the kit's name and its countdown; it slides down from above the screen's top edge.
class UISpecialOfferTopTimerPanelPrefab {
public:
    // Builds the panel under `parent` (a full-screen rectangle of the gameplay canvas).
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Store
