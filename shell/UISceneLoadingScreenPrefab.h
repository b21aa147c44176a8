#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens {

// The scene-switch curtain: two warm halves that slide together from above and below over a
// fading backdrop, with the game's title where they meet. Built once and kept across scenes.
class UISceneLoadingScreenPrefab {
public:
    static constexpr int SortingOrder = 1000;
    // A root object carrying the curtain (a UISceneLoadingScreen).
    static engine::GameObject* Build();
};

}  // namespace Vantor::Screens
