#pragma once
// The process-wide levels state: the levels manager of each location type, the one in play and
// the extra-words service, each made on first use and dropped when the engine stops.
// ApplicationController's accessors of the same names hand them to the rest of the game.
#include "puzzle/ELocationType.h"

namespace Vantor::Words {

class ExtraWordsManager;
class LevelsManager;
class SimpleLevelsManager;

class LevelManagers {
public:
    // The Simple levels manager, made and registered on first read and kept; never none.
    static Words::SimpleLevelsManager* SimpleLevelsManager();
    // The manager registered for the location type, or none (only Simple is ever registered).
    static LevelsManager* GetLevelManager(ELocationType type);
    // The manager of the location type being played: the Simple one from start-up, the launched
    // level's own once a level is launched; none before one is made.
    static LevelsManager* CurrentLevelsManager();
    static void SetCurrentLevelsManager(LevelsManager* manager);
    // The process-wide extra-words service, made and initialised on first use.
    static Words::ExtraWordsManager& ExtraWordsManager();
    // A new extra-words service, initialised, in place of the one held.
    static void RenewExtraWordsManager();
    // Drops the levels managers (a data clearing); the extra-words service stays.
    static void ClearLevelsManagers();
};

}  // namespace Vantor::Words
