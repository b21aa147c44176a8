#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::UI {

// The toast's window template: a dark rounded strip with a white message, tappable all over.
class UIMessageMiniScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UIMessageMiniScreen";
    static constexpr int SortingOrder = 900;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    // A scene's light placeholder that builds the toast on its first show.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::UI
