#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The failure popup's template: a dark backdrop, a warm panel with a big title, the reason and
// round pressable buttons to play again or go to the menu.
class GameFailedUIPrefab {
public:
    static constexpr const char* Path = "Screens/GameFailedUI";
    static constexpr int SortingOrder = 560;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Words
