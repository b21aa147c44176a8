#pragma once
#include "engine/core/Event.h"
#include "puzzle/LevelItem.h"
#include "shell/LevelsMapItemConfig.h"

namespace Vantor {

// State kept across scene loads: the level the gameplay scene is to play and its map segment.
class CrossSceneController {
public:
    static const Words::LevelItemPtr& LevelItem() { return _levelItem; }
    // Raises onChangeLevelItem with the level (none accepted).
    static void SetLevelItem(Words::LevelItemPtr level);
    static const Screens::LevelsMap::LevelsMapItemConfigPtr& LocationConfig() { return _locationConfig; }
    static void SetLocationConfig(Screens::LevelsMap::LevelsMapItemConfigPtr config);

    // Set by the relaunch of a failed level and by the developer restart; nothing depends on it.
    static bool IsRestart() { return _isRestart; }
    static void SetIsRestart(bool value) { _isRestart = value; }

    static inline engine::Event<const Words::LevelItemPtr&> onChangeLevelItem;
    static inline engine::Event<const Screens::LevelsMap::LevelsMapItemConfigPtr&> onChangeLevelConfig;

private:
    static inline Words::LevelItemPtr _levelItem;
    static inline Screens::LevelsMap::LevelsMapItemConfigPtr _locationConfig;
    static inline bool _isRestart = false;
};

}  // namespace Vantor
