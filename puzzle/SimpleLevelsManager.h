#pragma once
#include "puzzle/LevelsManager.h"

namespace Vantor::Words {

class SimpleLevelsManager : public LevelsManager {
public:
    static constexpr EPlayerPrefsKey LastSavedKey = EPlayerPrefsKey::last_saved_level;

    int FirstGameLocation() const override { return 1; }
    EPlayerPrefsKey LastSavedLevelPrefsKey() const override { return LastSavedKey; }
    ELocationType LocationType() const override { return ELocationType::Simple; }
    // Jumping past the first location also finishes the first hint and shuffle tutorials.
    void OpenLevels(int locationId, int levelId, bool saveAsCurrent) override;
};

}  // namespace Vantor::Words
