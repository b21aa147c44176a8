#pragma once

#include "engine/core/GameObject.h"

namespace Vantor {

// The chest popup's window: a dimmed backdrop, the title, the chest on a warm glow, a row of reward
// lines ("+N" with an icon per item), the "Double it" and "Claim" buttons and a close button.
class UIChestOpenScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UIChestOpenScreen";
    static constexpr int SortingOrder = 600;

    static void Register();
    // The real popup under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);
    // A scene's light placeholder that builds the real popup on its first show.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor
