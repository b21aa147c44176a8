/*
 * Creates child objects and applies the static mark through a transform tree.
 */
#include "foundation/GameObjectExtensions.h"

#include "engine/core/Transform.h"

namespace Vantor {

engine::GameObject* GameObjectExtensions::AddChild(engine::GameObject* go) {
    // Without a parent object the new one is created with a null parent transform.
    return engine::GameObject::Create("GameObject", go ? go->GetTransform() : nullptr);
}

engine::GameObject* GameObjectExtensions::AddChild(engine::GameObject* go, engine::GameObject*) { return AddChild(go); }

void GameObjectExtensions::SetStaticRecursively(engine::GameObject* go, bool isStatic) {
    if (!go) return;
    go->SetIsStatic(isStatic);
    // Recursion goes as deep as the hierarchy; a leaf has no children and ends it.
    for (engine::Transform* child : go->GetTransform()->Children()) SetStaticRecursively(child->GetGameObject(), isStatic);
}

}  // namespace Vantor
