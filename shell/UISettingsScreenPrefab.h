#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens {

// The settings popup's window template and the light wrapper a scene holds.
class UISettingsScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UISettingsScreen";
    static constexpr int SortingOrder = 400;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    // The settings' wrapper, and the lose-progress popup's that its language buttons open.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Screens
