/*
 * Stores the level and map segment for the next scene, then raises the matching event, so
 * listeners that read the getters already see the new value.
 */
#include "shell/CrossSceneController.h"
#include "foundation/EngineStatics.h"

namespace Vantor {

namespace {
void ResetState() {
    CrossSceneController::SetLevelItem(nullptr);
    CrossSceneController::SetLocationConfig(nullptr);
    CrossSceneController::SetIsRestart(false);
}
}  // namespace

void CrossSceneController::SetLevelItem(Words::LevelItemPtr level) {
    // The reset passes no level, so it does not register itself again.
    if (level) EngineStatics::Register(&ResetState);
    _levelItem = std::move(level);
    onChangeLevelItem.Invoke(_levelItem);
}

void CrossSceneController::SetLocationConfig(Screens::LevelsMap::LevelsMapItemConfigPtr config) {
    _locationConfig = std::move(config);
    onChangeLevelConfig.Invoke(_locationConfig);
}

}  // namespace Vantor
