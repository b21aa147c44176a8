/*
 * Holds the parts of the shared map state that need the full view types, reports the scroll
 * rectangle sizes and passes level taps on to the event's listeners.
 */
#include "shell/map/LevelsMapScrollContext.h"
#include "shell/map/UILevelPointChestItem.h"
#include "shell/map/UILevelPointItem.h"
#include "shell/map/UILevelPointMarkerItem.h"
#include "shell/map/UILevelsMapCellItem.h"

namespace Vantor::Screens::LevelsMap {

// Defined here, where the view types are complete, because the pools held by unique_ptr can't be
// destroyed with forward declarations alone.
LevelsMapScrollContext::LevelsMapScrollContext() = default;
LevelsMapScrollContext::~LevelsMapScrollContext() = default;

// Zero until a viewport is assigned, so callers may ask early.
engine::Vector2 LevelsMapScrollContext::ViewPortSize() const {
    return ViewPort ? ViewPort->GetRect().Size() : engine::Vector2::Zero();
}

engine::Vector2 LevelsMapScrollContext::ContendSize() const {
    return Content ? Content->GetRect().Size() : engine::Vector2::Zero();
}

void LevelsMapScrollContext::OnLevelItemClick(const Words::LevelItemPtr& levelItem) { onLevelItemClick.Invoke(levelItem); }

}  // namespace Vantor::Screens::LevelsMap
