#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace Vantor::Words {

class TovinHintManager;

// The ghost helper on the gameplay screen: the ghost, its countdown and the start button.
class TovinHintManagerPrefab {
public:
    static constexpr float Size = 150;

    // `position` is where the ghost rests; `lowered` where it waits while a panel covers it.
    static TovinHintManager* Build(engine::Transform* parent, engine::Vector2 position, engine::Vector2 lowered);
};

}  // namespace Vantor::Words
