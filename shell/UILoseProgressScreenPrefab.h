#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens {

// The window template of UILoseProgressScreen and the light wrapper a scene holds.
class UILoseProgressScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UILoseProgressScreen";
    static constexpr int SortingOrder = 450;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Screens
