#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens::LevelsMap {

// The chest badge template: a small wooden chest with a golden band at a point's upper right.
class UILevelPointChestItemPrefab {
public:
    static constexpr const char* Path = "LevelsMap/UILevelPointChestItem";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Screens::LevelsMap
