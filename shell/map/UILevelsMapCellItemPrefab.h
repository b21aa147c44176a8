#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens::LevelsMap {

// The chunk view template: its own drawing layer over a ground-coloured placeholder, a parallax
// layer of far hills, the root of the chunk's art and the root of its level points.
class UILevelsMapCellItemPrefab {
public:
    static constexpr const char* Path = "LevelsMap/UILevelsMapCellItem";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Screens::LevelsMap
