#pragma once
#include <vector>
#include "puzzle/LevelItem.h"
#include "shell/LevelsMapItemConfig.h"

namespace Vantor::Screens::LevelsMap {

// Config asset "Configs/LevelsMapConfigs": the segments of the levels map.
class LevelsMapConfigs {
public:
    static constexpr int ORDER = 503;

    // The segment on which the level's point lies; none for no level, no segments or no manager.
    static LevelsMapItemConfigPtr GetItemConfig(const Words::LevelItemPtr& level);
};

}  // namespace Vantor::Screens::LevelsMap
