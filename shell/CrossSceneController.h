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

    static inline engine::Event<const Words::LevelItemPtr&> onChangeLevelItem;
    static inline engine::Event<const Screens::LevelsMap::LevelsMapItemConfigPtr&> onChangeLocationConfig;

private:
    static inline Words::LevelItemPtr _levelItem;
    static inline Screens::LevelsMap::LevelsMapItemConfigPtr _locationConfig;
};

}  // namespace Vantor
