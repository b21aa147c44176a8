#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "puzzle/LevelItem.h"
#include "shell/LevelsMapItemConfig.h"

namespace Vantor::Screens::LevelsMap {

// One chunk of the built map: which levels it holds and where it lies on the scroll content.
class LevelsMapItemData {
public:
    using Locations = std::vector<Words::LocationItemPtr>;

    int ItemIndex = 0;
    int StartIndex = 0;
    Words::LevelPosition FirstLevel{0, 0};
    // (0, 0) until the chunk is full; a location index of 0 orders after every level.
    Words::LevelPosition LastLevel{0, 0};
    LevelsMapItemConfigPtr LevelsMapItemConfig;
    int PointsCount = 0;
    float StartPosition = 0;
    float EndPosition = 0;
    float Size = 0;

    int MaxCount() const { return LevelsMapItemConfig ? LevelsMapItemConfig->PointsCount() : 0; }
    const std::vector<engine::Vector2>& PointItemsPositions() const;

    bool ContainsLevel(Words::LevelPosition level) const;
    // The chunk's levels, from its start ordinal across location borders; built once.
    const std::vector<Words::LevelItemPtr>& GetLevelItems(const Locations& locations);

private:
    std::optional<std::vector<Words::LevelItemPtr>> _levels;
};

using LevelsMapItemDataPtr = std::shared_ptr<LevelsMapItemData>;

}  // namespace Vantor::Screens::LevelsMap
