/*
 * Converts boxes between corners and centre with size, and grows or tests them; corners 2 and 6 on
 * an axis give centre 4 and size 4.
 */
#include "engine/core/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max)
{
    center = (min + max) * 0.5f;
    size = max - min;
}

void Bounds::Encapsulate(Vector3 point)
{
    const Vector3 lo = Min(), hi = Max();
    SetMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
              {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
}

// Points on the faces count as inside.
bool Bounds::Contains(Vector3 point) const
{
    const Vector3 lo = Min(), hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

} // namespace engine
