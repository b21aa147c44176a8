#pragma once

namespace Vantor::Screens {

// The loading scene: the title over letters that turn from grey to colour, the progress bar and
// its percent text, and the controller that starts the game.
class LoadingScenePrefab {
public:
    static void Build();
};

}  // namespace Vantor::Screens
