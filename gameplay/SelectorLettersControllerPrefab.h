#pragma once
#include "gameplay/SelectorLettersController.h"

namespace engine {
class Transform;
}

namespace Vantor::Words {

class LetterConnectionController;

// The level-play hub of the gameplay scene, on an object of its own under `parent`.
struct SelectorLettersControllerPrefab {
    // `rootWordsGrid` is the grid area under which the hub makes each level's grid from the
    // templates of `grids` (table style -> grid prefab path; a Plain entry must exist); `line` is
    // the connection line over the letter wheel that reports the word input.
    static SelectorLettersController* Build(engine::Transform* parent, engine::Transform* rootWordsGrid,
                                            LetterConnectionController* line,
                                            SelectorLettersController::GridsDictionary grids);
};

}  // namespace Vantor::Words
