#pragma once
// A new empty child object, and the static mark of a whole object tree.
#include <string>

#include "engine/core/GameObject.h"

namespace Vantor {

class GameObjectExtensions {
public:
    static engine::GameObject* AddChild(engine::GameObject* go);
    static engine::GameObject* AddChild(engine::GameObject* go, engine::GameObject* parentObject);
    // Marks the object, then each child in order, depth first; nothing for no object.
    static void SetStaticRecursively(engine::GameObject* go, bool isStatic);
};

}  // namespace Vantor
