#pragma once
#include "engine/core/Transform.h"
#include "gameplay/wheel/UICurrentWordController.h"

namespace Vantor::Words {

// The current-word panel: a plum pill of cream letter tiles that grows with the word, centred on
// the root (place the root above the wheel; the panel shakes about the root's centre).
class UICurrentWordControllerPrefab {
public:
    static UICurrentWordController* Build(engine::Transform* parent);
    // One cream tile with a bold plum letter.
    static UICurrentWordLetter* BuildLetter(engine::Transform* parent);
};

}  // namespace Vantor::Words
