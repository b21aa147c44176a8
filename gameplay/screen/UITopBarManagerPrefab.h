#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens::TopBar {

// The top bar's template: a warm strip along the top edge with the back button, the level label,
// the coins pill with its shop button and the settings button.
class UITopBarManagerPrefab {
public:
    static constexpr const char* Path = "Screens/UITopBarManager";
    static constexpr int SortingOrder = 100;
    static constexpr float Height = 190.0f;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    // The scene's placeholder that builds the bar on its first show.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Screens::TopBar
