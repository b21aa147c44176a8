#pragma once
#include <memory>

namespace Vantor::Screens::LevelsMap {

// One segment of the levels map, on which a run of level points lies.
class LevelsMapItemConfig {
public:
    virtual ~LevelsMapItemConfig() = default;
};

using LevelsMapItemConfigPtr = std::shared_ptr<LevelsMapItemConfig>;

}  // namespace Vantor::Screens::LevelsMap
