/*
 * Reads a chunk's level slots from JSON, keeping the order of the array.
 */
#include "shell/map/LevelsMapPointsConfig.h"

namespace Vantor::Screens::LevelsMap {

void from_json(const nlohmann::json& json, LevelsMapPointsConfig& config) {
    // Reading into a used config replaces its points instead of appending.
    config.PointItemsPositions.clear();
    // A missing key or a point with fewer than two entries throws.
    for (const auto& point : json.at("PointItemsPositions"))
        config.PointItemsPositions.push_back({point.at(0).get<float>(), point.at(1).get<float>()});
}

}  // namespace Vantor::Screens::LevelsMap
