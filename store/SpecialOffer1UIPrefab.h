#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Store {

// The behaviour offer's window (special_offer_1: coins and no ads).
class SpecialOffer1UIPrefab {
public:
    static constexpr const char* Path = "Screens/SpecialOffer1UI";
    static constexpr int SortingOrder = 520;

    static engine::GameObject* Build(engine::Transform* parent);
    // The scene's wrapper: it counts the player's play and builds the popup when an offer is due.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Store
