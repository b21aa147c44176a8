#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Store {

// The ad-removal offer's window (noads).
class SpecialOfferDisableBannerUIPrefab {
public:
    static constexpr const char* Path = "Screens/SpecialOfferDisableBannerUI";
    static constexpr int SortingOrder = 520;

    static engine::GameObject* Build(engine::Transform* parent);
    // The scene's wrapper: it counts rewarded levels while ads are on.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Store
