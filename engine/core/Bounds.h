#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box: its centre and its full size along each axis.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    void SetMinMax(Vector3 min, Vector3 max);
    // Grows the box, as little as it must, to take in the point.
    void Encapsulate(Vector3 point);
    bool Contains(Vector3 point) const;

    bool operator==(const Bounds& o) const { return center == o.center && size == o.size; }
};

} // namespace engine
