#pragma once

#include "engine/core/Transform.h"

namespace Vantor::Extensions {

class TransformExtension {
public:
    // Destroys the object of every child (gone at the end of the frame); returns the transform.
    static engine::Transform* DestroyChildren(engine::Transform* transform);
};

}  // namespace Vantor::Extensions
