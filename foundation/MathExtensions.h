#pragma once
// Vector, statistics and hashing helpers.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace Vantor::Extensions {

class MathExtensions {
public:
    // pivot + R * (p - pivot), R the rotation with Euler angles normalized(axis) * angle degrees.
    static engine::Vector3 RotateAroundPoint(engine::Vector3 p, engine::Vector3 pivot, engine::Vector3 axis,
                                             float angle);

    // The 8 corners of the box, around its centre when `includePosition`, else around the origin;
    // x signs -1, +1 outermost, then y, then z innermost.
    static std::vector<engine::Vector3> GetCorners(const engine::Bounds& bounds, bool includePosition);
    // The axis-aligned box around the box's centre and corners taken from the transform's local
    // space to world space (TransformBounds) or back (InverseTransformBounds).
    static engine::Bounds TransformBounds(const engine::Transform* transform, const engine::Bounds& bounds);
    static engine::Bounds InverseTransformBounds(const engine::Transform* transform, const engine::Bounds& bounds);
    // The collider's 8 corners in world space; corner n takes -1 on x, y, z for bits 0, 1, 2 of n.
    // None for no collider.
    static std::vector<engine::Vector3> GetWorldCorners(const engine::BoxCollider* boxCollider);

    // True when the layer's bit is set in the mask; every layer 0 to 31 tests its own bit.
    static bool HasLayer(int32_t layerMask, int layer);

    static float Mean(const std::vector<float>& values);
    static float Mean(const std::vector<float>& values, size_t start, size_t end);
    static float Variance(const std::vector<float>& values);
    static float Variance(const std::vector<float>& values, float mean);
    // Sum of squared deviations over [start, end) divided by the count, less 1 when start > 0.
    static float Variance(const std::vector<float>& values, float mean, size_t start, size_t end);
    static float StandardDeviation(const std::vector<float>& values);
    static float StandardDeviation(const std::vector<float>& values, size_t start, size_t end);

    // Degrees from the +y axis towards +x, in [0, 360).
    static float Angle(engine::Vector2 v);
    static bool IsZero(engine::Vector2 v);
    static bool IsZero(engine::Vector3 v);

    static engine::Vector3 FirstOrderIntercept(engine::Vector3 shooterPosition, engine::Vector3 shooterVelocity,
                                               float shotSpeed, engine::Vector3 targetPosition,
                                               engine::Vector3 targetVelocity);
    static float FirstOrderInterceptTime(float shotSpeed, engine::Vector3 targetRelativePosition,
                                         engine::Vector3 targetRelativeVelocity);

    // h = h * 31 + c over the UTF-16 units of the text, wrapping in 32 bits.
    static int32_t CommonHashCode(std::string_view utf8);
};

}  // namespace Vantor::Extensions
