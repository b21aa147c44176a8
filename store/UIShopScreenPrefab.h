#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Store {

// The shop's window: a dimmed backdrop, a cream panel with the title, two pages swiped with the
// paginator (coin packs as a grid of cards; booster packs and the ad removal as wide cards), page
// dots, a close button and a block image that swallows taps while a purchase runs. Icons are
// drawn with shapes: coin piles that grow with the pack, booster tiles with their glyphs, ribbons
// for the best-value and popular packs, round discount badges and green price buttons.
class UIShopScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UIShopScreen";
    static constexpr int SortingOrder = 500;

    static void Register();
    // The real popup under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);
    // A scene's light placeholder that builds the real popup on its first show.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Store
