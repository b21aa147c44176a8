#pragma once
// A bare level at a location and index, for tests of level ids and unlock thresholds.
#include "puzzle/LevelItem.h"

inline Vantor::Words::LevelItem Level(int location, int level) {
    Vantor::Words::LevelItem item;
    item.LocationIndex = location;
    item.LevelIndex = level;
    return item;
}
