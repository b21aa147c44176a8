#pragma once
#include <optional>
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/core/Color.h"
#include "foundation/ISingletonProjectConfigs.h"
#include "puzzle/LevelItem.h"
#include "shell/LevelsMapItemConfig.h"
#include "shell/map/LevelsMapItemData.h"

namespace Vantor::Screens::LevelsMap {

// Config asset "Configs/LevelsMapConfigs": the chunk looks of the levels map, used one after the
// other from the bottom of the map and repeated, and the colour of each location's points.
class LevelsMapConfigs : public ISingletonProjectConfigs<LevelsMapConfigs> {
public:
    static constexpr int ORDER = 503;
    using Locations = LevelsMapItemData::Locations;

    int Count() const { return static_cast<int>(_levelsMapItemConfigs.size()); }
    // None for a negative index or one not below Count.
    LevelsMapItemConfigPtr GetItemConfig(int index) const;
    // The config of the chunk on which the level's point lies (over the loaded asset); none for
    // no level, no asset, no configs or no manager for the level's location type.
    static LevelsMapItemConfigPtr GetItemConfig(const Words::LevelItemPtr& level);
    LevelsMapItemConfigPtr ItemConfigOfLevel(const Words::LevelItemPtr& level) const;

    // Fills chunks with the locations' levels in game order, bottom chunk first. With `stopAt`
    // (location index, level index), that location contributes only its levels up to the level
    // and the walk ends there.
    std::vector<LevelsMapItemDataPtr> BuildItemsData(const Locations& locations,
                                                     std::optional<Words::LevelPosition> stopAt = std::nullopt) const;

    // The colour of a location's level points and title (the list repeats); white without one.
    engine::Color GetLocationColor(int locationIndex) const;

    // {"levelsMapItemConfigs": [config, ...], "locationColors": ["#RRGGBB", ...]}; configs without
    // slots are left out (the walk could not fill them).
    friend void from_json(const nlohmann::json& json, LevelsMapConfigs& configs);

private:
    std::vector<LevelsMapItemConfigPtr> _levelsMapItemConfigs;
    std::vector<engine::Color> _locationColors;
};

}  // namespace Vantor::Screens::LevelsMap
