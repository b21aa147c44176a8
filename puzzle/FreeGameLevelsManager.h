/*
 * Specialises LevelsManager for free-game locations by supplying 0 as the first location, the
 * free-game type and the preferences key for the last saved level.
 */
#pragma once
#include "puzzle/LevelsManager.h"

namespace Vantor::Words {

class FreeGameLevelsManager : public LevelsManager {
public:
    static constexpr EPlayerPrefsKey LastSavedKey = EPlayerPrefsKey::freegame_levels_last_saved_level;

    int FirstGameLocation() const override { return 0; }
    EPlayerPrefsKey LastSavedLevelPrefsKey() const override { return LastSavedKey; }
    ELocationType LocationType() const override { return ELocationType::FreeGame; }
};

}  // namespace Vantor::Words
