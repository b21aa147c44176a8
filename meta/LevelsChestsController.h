#pragma once
// Which levels carry a chest (a reward id in the level file) and how far the next or previous
// chest level is, walking the levels of the level's location type in game order.
#include <string>

#include "puzzle/LevelItem.h"

namespace Vantor::Pellow::LevelsChests {

class LevelsChestsController {
public:
    // The level is present and has a reward id.
    static bool HasRewardOnLevel(const Words::LevelItemPtr& levelItem);
    // The level's reward id; empty for no level.
    static std::string GetRewardId(const Words::LevelItemPtr& levelItem);
    // The nearest chest level after (forward) or before the level, never the level itself; none
    // past the end. `distance` counts the levels stepped over, the found one included (without
    // one, the levels up to the end).
    static Words::LevelItemPtr GetNextRewardedLevel(const Words::LevelItemPtr& levelItem, bool forward, int& distance);
    static Words::LevelItemPtr GetNextRewardedLevel(const Words::LevelItemPtr& levelItem, bool forward);
    static int GetChestItemDistance(const Words::LevelItemPtr& levelItem, bool forward);
};

}  // namespace Vantor::Pellow::LevelsChests

namespace Vantor {
using Pellow::LevelsChests::LevelsChestsController;
}
