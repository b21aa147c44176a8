#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens::LevelsMap {

// The level point template: a round, white-rimmed disc with the level's number, a golden halo on
// the current level and a title sign under a location's first level.
class UILevelPointItemPrefab {
public:
    static constexpr const char* Path = "LevelsMap/UILevelPointItem";
    static constexpr float Diameter = 150;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Screens::LevelsMap
