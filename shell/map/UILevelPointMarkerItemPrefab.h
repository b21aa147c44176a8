#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens::LevelsMap {

// The current-level marker template: a pin over the point holding the player's picture (a smiling
// face until a social picture arrives).
class UILevelPointMarkerItemPrefab {
public:
    static constexpr const char* Path = "LevelsMap/UILevelPointMarkerItem";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Screens::LevelsMap
