#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens::LevelsMap {

class UILevelsMapMenu;

// The map's menu: a top bar tinted with the current chunk's colour (back, shop, settings) and
// round buttons in the bottom corners (tasks with its badge, daily rewards, leaderboard).
class UILevelsMapMenuPrefab {
public:
    static constexpr int SortingOrder = 100;

    static UILevelsMapMenu* Build(engine::Transform* parent);
};

}  // namespace Vantor::Screens::LevelsMap
