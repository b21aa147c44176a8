/*
 * Divides the locations' levels into map chunks and finds the chunk a level lies on.
 * BuildItemsData is the one walk that deals out the slots; ItemConfigOfLevel repeats it up to the
 * level and takes the last chunk, so both follow the same rule. The walk relies on from_json
 * leaving out configs without slots, because such a chunk would never let it advance.
 */
#include "shell/LevelsMapConfigs.h"
#include <algorithm>
#include "foundation/GameLog.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "shell/ApplicationController.h"

namespace Vantor::Screens::LevelsMap {

LevelsMapItemConfigPtr LevelsMapConfigs::GetItemConfig(int index) const {
    return index >= 0 && index < Count() ? _levelsMapItemConfigs[static_cast<size_t>(index)] : nullptr;
}

LevelsMapItemConfigPtr LevelsMapConfigs::GetItemConfig(const Words::LevelItemPtr& level) {
    const LevelsMapConfigs* configs = Instance();
    return configs ? configs->ItemConfigOfLevel(level) : nullptr;
}

LevelsMapItemConfigPtr LevelsMapConfigs::ItemConfigOfLevel(const Words::LevelItemPtr& level) const {
    if (_levelsMapItemConfigs.empty() || !level) return nullptr;
    const auto location = level->LevelLocation();
    if (!location) return nullptr;
    const Words::LevelsManager* manager = ApplicationController::GetLevelManager(location->LocationType());
    if (!manager) return nullptr;
    const auto items = BuildItemsData(manager->GetLocations(), Words::LevelPosition{level->LocationIndex, level->LevelIndex});
    return items.empty() ? nullptr : items.back()->LevelsMapItemConfig;
}

// Example with chunks of 10 slots and locations of 7 and 8 levels: the first location leaves a
// chunk with 7 points open, the second adds 3 to close it, and its other 5 levels start a chunk
// with StartIndex 10.
std::vector<LevelsMapItemDataPtr> LevelsMapConfigs::BuildItemsData(const Locations& locations,
                                                                   std::optional<Words::LevelPosition> stopAt) const {
    std::vector<LevelsMapItemDataPtr> items;
    if (_levelsMapItemConfigs.empty()) return items;
    int configIndex = 0;
    int ordinal = 0;
    // Declared outside the loop, so a partly filled chunk carries over into the next location.
    LevelsMapItemDataPtr open;
    for (const auto& location : locations) {
        if (!location) continue;
        const bool last = stopAt && location->LocationIndex() == stopAt->first;
        // The level index counts from one, so it doubles as the number of levels to take; clamping
        // keeps it within the location.
        const int count = last ? std::clamp(stopAt->second, 0, location->LevelsCount()) : location->LevelsCount();
        const auto pairAt = [&](int position) {
            const auto level = location->GetLevelItem(position, false);
            return level ? Words::LevelItemExtensions::LevelIndexVector(*level)
                         : Words::LevelPosition{location->LocationIndex(), position + 1};
        };
        int p = 0;
        while (p < count) {
            if (!open) {
                open = std::make_shared<LevelsMapItemData>();
                open->ItemIndex = static_cast<int>(items.size());
                open->StartIndex = ordinal;
                open->LevelsMapItemConfig = _levelsMapItemConfigs[static_cast<size_t>(configIndex)];
                // Three configs are used in the order 0, 1, 2, 0 and so on.
                configIndex = (configIndex + 1) % Count();
                open->FirstLevel = pairAt(p);
                items.push_back(open);
            }
            const int free = open->MaxCount() - open->PointsCount;
            const int remaining = count - p;
            // Strictly less: a location that exactly fills the chunk goes on below, where the
            // chunk gets its LastLevel and is closed.
            if (remaining < free) {
                open->PointsCount += remaining;
                break;
            }
            open->LastLevel = pairAt(p + free - 1);
            open->PointsCount = open->MaxCount();
            ordinal += open->MaxCount();
            open = nullptr;
            p += free;
        }
        if (last) break;
    }
    return items;
}

engine::Color LevelsMapConfigs::GetLocationColor(int locationIndex) const {
    if (_locationColors.empty()) return engine::Color::White();
    const int count = static_cast<int>(_locationColors.size());
    // Location indices count from one. With three colours, locations 1 and 4 both take entry 0;
    // adding count before the second remainder keeps index 0 from going negative, so it takes
    // entry 2.
    return _locationColors[static_cast<size_t>(((locationIndex - 1) % count + count) % count)];
}

void from_json(const nlohmann::json& json, LevelsMapConfigs& configs) {
    configs._levelsMapItemConfigs.clear();
    configs._locationColors.clear();
    // A missing config list throws, while missing colours just leave that list empty.
    for (const auto& item : json.at("levelsMapItemConfigs")) {
        auto config = std::make_shared<LevelsMapItemConfig>(item.get<LevelsMapItemConfig>());
        if (config->PointsCount() == 0) {
            GameLog::LogError("LevelsMapConfigs -> a chunk config without level slots is left out");
            continue;
        }
        configs._levelsMapItemConfigs.push_back(std::move(config));
    }
    for (const auto& color : json.value("locationColors", nlohmann::json::array()))
        configs._locationColors.push_back(ReadHtmlColor(color));
}

}  // namespace Vantor::Screens::LevelsMap
