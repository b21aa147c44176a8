#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The finish screen's template: a sunny background with a burst of confetti, the "Well done!"
// ribbon, the coin and word-score cards, the levels-chest progress and a big continue button.
class UIFinishScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UIFinishScreen";
    static constexpr int SortingOrder = 500;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Words
