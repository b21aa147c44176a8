#pragma once
// Vector, statistics and hashing helpers.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Vantor::Extensions {

class MathExtensions {
public:
    // pivot + R * (p - pivot), R the rotation with Euler angles normalized(axis) * angle degrees.
    static engine::Vector3 RotateAroundPoint(engine::Vector3 p, engine::Vector3 pivot, engine::Vector3 axis,
                                             float angle);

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
