#pragma once
#include "engine/core/GameObject.h"
#include "gameplay/screen/UIComboWordContainer.h"
#include "gameplay/screen/UIComboWordEffect.h"

namespace Vantor::Words {

// The praise label of a streak (a bright ribbon that drops in with a bounce) and the glow behind
// the wheel that stays while the streak lasts.
class UIComboWordContainerPrefab {
public:
    static UIComboWordContainer* Build(engine::Transform* parent, engine::Vector2 position);
    static UIComboWordEffect* BuildEffect(engine::Transform* parent, engine::Vector2 position, float size);
};

}  // namespace Vantor::Words
