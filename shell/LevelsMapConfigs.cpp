#include "shell/LevelsMapConfigs.h"

namespace Vantor::Screens::LevelsMap {

LevelsMapItemConfigPtr LevelsMapConfigs::GetItemConfig(const Words::LevelItemPtr&) {
    // No map segments are configured yet.
    return nullptr;
}

}  // namespace Vantor::Screens::LevelsMap
