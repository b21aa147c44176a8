#include "foundation/GameObjectExtensions.h"

namespace Vantor {

engine::GameObject* GameObjectExtensions::AddChild(engine::GameObject* go) {
    return engine::GameObject::Create("GameObject", go ? go->GetTransform() : nullptr);
}

engine::GameObject* GameObjectExtensions::AddChild(engine::GameObject* go, engine::GameObject*) { return AddChild(go); }

}  // namespace Vantor
