#pragma once
#include <string>
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// The words state of the level in play and the id of the last level saved, so that a level that
// was left can be resumed.
class CurrentLevelController {
public:
    // Compared with the id stored under the last-saved key of the level's location type ("0_0"
    // when nothing is stored).
    static bool IsLastSavedLevelEqualTo(const LevelItem* level);
    // The saved words state of the level, or the empty text for another level.
    static std::string LoadLevelState(const LevelItem* level);
    static void SaveLevelState(const LevelItem* level, const std::string& state);
    static void SaveLastSavedLevel(const LevelItem* level);
    // Removes the saved words state and level time of the current language.
    static void DeleteLevelState();
};

}  // namespace Vantor::Words
