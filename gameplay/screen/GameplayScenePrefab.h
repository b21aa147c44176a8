#pragma once
#include "engine/core/Color.h"

namespace Vantor::Words {

// Builds the gameplay scene "L22_Gameplay": camera, canvas, the level-play hub with its grid area,
// letter wheel and current-word panel, the help buttons, messages, combo praise, top bar, effects
// and the scene's windows, all around the gameplay screen.
void BuildGameplayScene();

class GameplayScenePrefab {
public:
    // A calm teal, or the colour of the level's map segment deepened so the cream grid stands out.
    static engine::Color BackgroundColor();
};

}  // namespace Vantor::Words
