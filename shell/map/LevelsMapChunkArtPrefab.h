#pragma once
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "shell/LevelsMapItemConfig.h"

namespace Vantor::Screens::LevelsMap {

// The art of the map chunks, drawn in code: the ground, a winding road through the chunk's level
// slots (entering at the bottom middle, leaving at the top middle so chunks join), and scenery
// by theme ("Woods": trees, "Lake": a pond and reeds, otherwise hills: bushes and flowers).
class LevelsMapChunkArtPrefab {
public:
    // Registers one art prefab for each chunk config of the loaded asset, under its art reference.
    static void Register();
    static engine::GameObject* Build(engine::Transform* parent, const LevelsMapItemConfig& config);
    // The road's centre line through the slots, smoothed.
    static std::vector<engine::Vector2> RoadPoints(const LevelsMapItemConfig& config);
};

}  // namespace Vantor::Screens::LevelsMap
