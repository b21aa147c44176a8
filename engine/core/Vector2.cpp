/*
 * Does the length-based steps of the 2D float vector, and prints it.
 */
#include "engine/core/Vector2.h"

#include "engine/core/Mathf.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const
{
    const float m = Magnitude();
    // A vector this short gives zero, so a zero vector is not divided by its length.
    return m > 1.0e-5f ? *this / m : Zero();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta)
{
    const Vector2 d = target - current;
    const float m = d.Magnitude();
    if (m <= maxDelta || m == 0.0f)
        return target;
    // (0, 0) towards (3, 4) with maxDelta 1 gives (0.6, 0.8).
    return current + d / m * maxDelta;
}

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }

} // namespace engine
