#pragma once
#include "engine/core/GameObject.h"
#include "gameplay/screen/UIGameInfoMessageContainer.h"

namespace Vantor::Words {

// The info strip: a dark rounded strip with a white message, hidden until a message shows.
class UIGameInfoMessageContainerPrefab {
public:
    static UIGameInfoMessageContainer* Build(engine::Transform* parent, engine::Vector2 position);
};

}  // namespace Vantor::Words
