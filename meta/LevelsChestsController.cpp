/*
 * Reads chest marks from level items and searches for the nearest one by stepping through the
 * level manager of the location's type. The shorter overload and the distance query both reuse
 * that one search, and nothing is stored between calls.
 */
#include "meta/LevelsChestsController.h"

#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "shell/ApplicationController.h"

namespace Vantor::Pellow::LevelsChests {

bool LevelsChestsController::HasRewardOnLevel(const Words::LevelItemPtr& levelItem) {
    return levelItem && !levelItem->RewardId.empty();
}

std::string LevelsChestsController::GetRewardId(const Words::LevelItemPtr& levelItem) {
    return levelItem ? levelItem->RewardId : std::string();
}

Words::LevelItemPtr LevelsChestsController::GetNextRewardedLevel(const Words::LevelItemPtr& levelItem, bool forward,
                                                                  int& distance) {
    distance = 0;
    const auto location = levelItem ? levelItem->LevelLocation() : nullptr;
    const Words::LevelsManager* manager = location ? ApplicationController::GetLevelManager(location->LocationType()) : nullptr;
    if (!manager) return nullptr;
    Words::LevelItemPtr level = levelItem;
    // Stepping comes before the test, so the start level is never returned. From level 2 with the
    // next chest on level 5, levels 3, 4 and 5 are visited and distance ends at 3.
    while ((level = forward ? manager->GetNextLevelItem(level) : manager->GetPreviousLevelItem(level))) {
        ++distance;
        if (!level->RewardId.empty()) return level;
    }
    return nullptr;
}

Words::LevelItemPtr LevelsChestsController::GetNextRewardedLevel(const Words::LevelItemPtr& levelItem, bool forward) {
    int distance = 0;
    return GetNextRewardedLevel(levelItem, forward, distance);
}

int LevelsChestsController::GetChestItemDistance(const Words::LevelItemPtr& levelItem, bool forward) {
    int distance = 0;
    // The result is dropped, so the number alone does not tell a found chest from the end of the
    // levels.
    GetNextRewardedLevel(levelItem, forward, distance);
    return distance;
}

}  // namespace Vantor::Pellow::LevelsChests
