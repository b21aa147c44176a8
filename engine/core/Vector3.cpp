/*
 * Does the length-based steps, the cross product and the text form of the 3D float vector.
 */
#include "engine/core/Vector3.h"

#include "engine/core/Mathf.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const
{
    const float m = Magnitude();
    // Lengths up to 0.00001 give zero, so a zero vector is not divided by its length.
    return m > 1.0e-5f ? *this / m : Zero();
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b)
{
    // Right() crossed with Up() gives Forward(), (0, 0, 1); swapping the arguments flips the sign.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta)
{
    const Vector3 d = target - current;
    const float m = d.Magnitude();
    if (m <= maxDelta || m == 0.0f)
        return target;
    return current + d / m * maxDelta;
}

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }

} // namespace engine
