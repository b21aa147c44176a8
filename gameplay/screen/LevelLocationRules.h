#pragma once
#include "puzzle/ELocationType.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// What the gameplay screen asks of a level's location.
class LevelLocationRules {
public:
    // None for a level without a location.
    static ELocationType TypeOf(const LevelItemPtr& level);
    static bool InSimpleOrFreeGame(const LevelItemPtr& level);
};

}  // namespace Vantor::Words
