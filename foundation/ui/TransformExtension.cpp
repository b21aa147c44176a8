/*
 * Queues the object of each direct child for destruction and returns the same transform for
 * chaining; null comes back as null.
 */
#include "foundation/ui/TransformExtension.h"

#include "engine/core/GameObject.h"

namespace Vantor::Extensions {

engine::Transform* TransformExtension::DestroyChildren(engine::Transform* transform) {
    if (!transform) return transform;
    const auto children = transform->Children();
    for (engine::Transform* child : children) engine::Object::Destroy(child->GetGameObject());
    return transform;
}

}  // namespace Vantor::Extensions
