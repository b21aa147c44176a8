#pragma once
#include "engine/core/Component.h"

namespace engine {

// A box in its object's local space. The engine runs no physics: the box is data that game code
// (hit areas, corner helpers) reads with the object's transform.
class BoxCollider : public Component {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

} // namespace engine
