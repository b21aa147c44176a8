/*
 * Finishes the two tutorial steps before the base class opens the levels, but only when the list
 * holds location 1 and the target lies beyond it; opening location 1 itself leaves them alone.
 */
#include "puzzle/SimpleLevelsManager.h"
#include "foundation/TutorialData.h"

namespace Vantor::Words {

void SimpleLevelsManager::OpenLevels(int locationId, int levelId, bool saveAsCurrent) {
    for (const auto& location : GetLocations()) {
        if (location->LocationIndex() < locationId && location->LocationIndex() == 1) {
            TutorialData::FinishTutorialStep(ETutorialStep::FirstHint);
            TutorialData::FinishTutorialStep(ETutorialStep::FirstShuffle);
            break;
        }
    }
    LevelsManager::OpenLevels(locationId, levelId, saveAsCurrent);
}

}  // namespace Vantor::Words
