#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Pellow::Cognition {

// The word-score panel of the gameplay scene: a warm rounded tab at the right screen edge, below
// the top bar, with a star and the level's word score; the tab slides in from the edge.
class UICognitionPanelPrefab {
public:
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Pellow::Cognition
