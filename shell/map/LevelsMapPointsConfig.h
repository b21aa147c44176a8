#pragma once
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/core/Vector2.h"

namespace Vantor::Screens::LevelsMap {

// The level slots of one map chunk: local positions from the chunk's vertical centre, x to the
// right and y upward, in level order.
class LevelsMapPointsConfig {
public:
    std::vector<engine::Vector2> PointItemsPositions;

    int PointsCount() const { return static_cast<int>(PointItemsPositions.size()); }

    // {"PointItemsPositions": [[x, y], ...]}
    friend void from_json(const nlohmann::json& json, LevelsMapPointsConfig& config);
};

}  // namespace Vantor::Screens::LevelsMap
