#pragma once
// A new empty child object.
#include <string>

#include "engine/core/GameObject.h"

namespace Vantor {

class GameObjectExtensions {
public:
    static engine::GameObject* AddChild(engine::GameObject* go);
    static engine::GameObject* AddChild(engine::GameObject* go, engine::GameObject* parentObject);
};

}  // namespace Vantor
