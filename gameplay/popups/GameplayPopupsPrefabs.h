#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The windows of the gameplay scene that are built on first use: their templates are registered
// once, and the scene holds a light wrapper of each.
class GameplayPopupsPrefabs {
public:
    // Registers the templates of the finish screen, the failure popup and the extra-words,
    // rate-us, sharing and dictionary popups (and of the chest popup they open).
    static void Register();
    // Places the wrappers of those windows under `parent` (the scene's canvas).
    static void BuildWrappers(engine::Transform* parent);
};

}  // namespace Vantor::Words
