/*
 * Switches the chest badge on or off by the same NeedShow test that UILevelPointItem applies
 * before taking a badge from the pool.
 */
#include "shell/map/UILevelPointChestItem.h"
#include "engine/core/GameObject.h"
#include "shell/map/LevelsMapLinks.h"

namespace Vantor::Screens::LevelsMap {

void UILevelPointChestItem::SetLevelItem(const Words::LevelItemPtr& levelItem) { GetGameObject()->SetActive(NeedShow(levelItem)); }

bool UILevelPointChestItem::NeedShow(const Words::LevelItemPtr& levelItem) {
    // The null test comes first, as the state is read through the pointer.
    return levelItem && levelItem->State() != Words::ELevelState::Completed &&
           LevelsMapLinks::Ask(LevelsMapLinks::HasRewardOnLevel, levelItem);
}

}  // namespace Vantor::Screens::LevelsMap
