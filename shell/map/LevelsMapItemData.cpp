/*
 * Works out which levels one map chunk holds. The slot positions of its config set how many levels
 * fit, and the start ordinal sets where the chunk begins in the run of all locations' levels. The
 * list is built on the first request and kept with the chunk.
 */
#include "shell/map/LevelsMapItemData.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LocationItem.h"

namespace Vantor::Screens::LevelsMap {

const std::vector<engine::Vector2>& LevelsMapItemData::PointItemsPositions() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<engine::Vector2> none;
    return LevelsMapItemConfig ? LevelsMapItemConfig->LevelsMapPoints.PointItemsPositions : none;
}

// Both ends are inclusive, so FirstLevel and LastLevel themselves count as inside.
bool LevelsMapItemData::ContainsLevel(Words::LevelPosition level) const {
    return Words::LevelItemExtensions::CompareLevelTo(level, FirstLevel) >= 0 &&
           Words::LevelItemExtensions::CompareLevelTo(level, LastLevel) <= 0;
}

const std::vector<Words::LevelItemPtr>& LevelsMapItemData::GetLevelItems(const Locations& locations) {
    // Later calls return the stored list and ignore their argument. Even an empty result is kept,
    // so the locations must be filled in before the first call.
    if (_levels) return *_levels;
    _levels.emplace();
    size_t location = 0;
    int index = StartIndex;
    // Turns the zero-based ordinal into a location and an index inside it; null locations take up
    // no ordinals. With locations of 10 and 15 levels and StartIndex 12, the first is skipped and
    // index becomes 2 in the second.
    while (location < locations.size() && (!locations[location] || index >= locations[location]->LevelsCount())) {
        if (locations[location]) index -= locations[location]->LevelsCount();
        ++location;
    }
    // Stops at the slot count or after the last location, so the map's final chunk may hold fewer
    // levels than slots. Without a config MaxCount is 0 and the list stays empty.
    while (location < locations.size() && static_cast<int>(_levels->size()) < MaxCount()) {
        const auto level = locations[location] ? locations[location]->GetLevelItem(index, false) : nullptr;
        if (level) {
            _levels->push_back(level);
            ++index;
        } else {
            // Past the end of this location: the same slot takes the next location's first level.
            ++location;
            index = 0;
        }
    }
    return *_levels;
}

}  // namespace Vantor::Screens::LevelsMap
