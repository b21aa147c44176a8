#pragma once
#include <memory>
#include <vector>
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "foundation/PoolManager.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Screens::LevelsMap {

class UILevelsMapCellItem;
class UILevelPointItem;
class UILevelPointChestItem;
class UILevelPointMarkerItem;

// What the map scroller shares with every chunk view and level point: the current level, the
// scroll rectangles, the pools of views and the tap on a level point.
class LevelsMapScrollContext {
public:
    LevelsMapScrollContext();
    ~LevelsMapScrollContext();
    LevelsMapScrollContext(const LevelsMapScrollContext&) = delete;
    LevelsMapScrollContext& operator=(const LevelsMapScrollContext&) = delete;

    Words::LevelItemPtr CurrentLevelItem;
    engine::Ref<engine::RectTransform> ViewPort;
    engine::Ref<engine::RectTransform> Content;
    std::unique_ptr<PoolManager<UILevelsMapCellItem>> LevelsItemPoolManager;
    std::unique_ptr<PoolManager<UILevelPointItem>> LevelPointsPoolManager;
    std::unique_ptr<PoolManager<UILevelPointChestItem>> LevelPointChestsPoolManager;
    std::unique_ptr<PoolManager<UILevelPointMarkerItem>> LevelPointMarkersPoolManager;
    std::vector<Words::LocationItemPtr> Locations;
    engine::Event<const Words::LevelItemPtr&> onLevelItemClick;

    engine::Vector2 ViewPortSize() const;
    engine::Vector2 ContendSize() const;

    void OnLevelItemClick(const Words::LevelItemPtr& levelItem);
};

}  // namespace Vantor::Screens::LevelsMap
