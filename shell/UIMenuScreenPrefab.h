#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens {

// The main menu's layout: the title over a wheel of letters, the level to play and the coins,
// a big Play button, the Map button and a round settings button.
class UIMenuScreenPrefab {
public:
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Screens
