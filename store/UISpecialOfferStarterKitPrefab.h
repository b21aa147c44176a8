#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Store {

// The starter kit's window: the kit's items, its discount and old price, a countdown to the end
// of the offer and the buy button.
class UISpecialOfferStarterKitPrefab {
public:
    static constexpr const char* Path = "Screens/UISpecialOfferStarterKit";
    static constexpr int SortingOrder = 520;

    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Store
