/*
 * Computes geometry, statistics, aiming and hash values from the arguments alone, with no stored
 * state. The bounds conversions map a box's centre and corners through a transform and wrap the
 * results in a new axis-aligned box. The shorter statistics overloads pass their work to versions
 * over the range [start, end). The intercept position is built from a time that is solved
 * separately.
 */
#include "foundation/MathExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/BoxCollider.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Quaternion.h"
#include "foundation/UnicodeText.h"

namespace Vantor::Extensions {

using engine::Vector2;
using engine::Vector3;

Vector3 MathExtensions::RotateAroundPoint(Vector3 p, Vector3 pivot, Vector3 axis, float angle) {
    // Normalizing drops the axis length, and the product is read as three Euler angles: axis (0,
    // 2, 0) with angle 90 gives (0, 90, 0).
    const auto rotation = engine::Quaternion::Euler(axis.Normalized() * angle);
    return pivot + rotation * (p - pivot);
}

std::vector<Vector3> MathExtensions::GetCorners(const engine::Bounds& bounds, bool includePosition) {
    const Vector3 base = includePosition ? bounds.center : Vector3::Zero();
    const Vector3 half = bounds.size * 0.5f;
    std::vector<Vector3> corners;
    corners.reserve(8);
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) corners.push_back(base + Vector3::Scale(half, {sx, sy, sz}));
    return corners;
}

namespace {

template <typename Map>
engine::Bounds MapBounds(const engine::Bounds& bounds, Map map) {
    // Starts as a zero-size box at the mapped centre, so it grows from a point that belongs to the
    // result. All eight corners are needed because after a rotation a different one may be
    // outermost on each axis.
    engine::Bounds mapped(map(bounds.center), Vector3::Zero());
    for (const Vector3& corner : MathExtensions::GetCorners(bounds, true)) mapped.Encapsulate(map(corner));
    return mapped;
}

}  // namespace

engine::Bounds MathExtensions::TransformBounds(const engine::Transform* transform, const engine::Bounds& bounds) {
    // Without a transform the box comes back unchanged.
    if (!transform) return bounds;
    return MapBounds(bounds, [transform](Vector3 p) { return transform->TransformPoint(p); });
}

engine::Bounds MathExtensions::InverseTransformBounds(const engine::Transform* transform, const engine::Bounds& bounds) {
    if (!transform) return bounds;
    return MapBounds(bounds, [transform](Vector3 p) { return transform->InverseTransformPoint(p); });
}

std::vector<Vector3> MathExtensions::GetWorldCorners(const engine::BoxCollider* boxCollider) {
    std::vector<Vector3> corners;
    if (!boxCollider) return corners;
    const engine::Transform* transform = boxCollider->GetTransform();
    const Vector3 position = transform->Position();
    const engine::Quaternion rotation = transform->Rotation();
    const Vector3 scale = transform->LossyScale();
    const Vector3 half = boxCollider->Size() * 0.5f;
    corners.reserve(8);
    for (int n = 0; n < 8; ++n) {
        // For example n = 5 has bits 0 and 2 set, giving the signs (-1, 1, -1).
        const Vector3 sign{(n & 1) ? -1.0f : 1.0f, (n & 2) ? -1.0f : 1.0f, (n & 4) ? -1.0f : 1.0f};
        // The order matters: the collider's centre offset and half size are scaled first, then
        // rotated, then moved to the world position.
        corners.push_back(position +
                          rotation * Vector3::Scale(scale, boxCollider->Center() + Vector3::Scale(half, sign)));
    }
    return corners;
}

bool MathExtensions::HasLayer(int32_t layerMask, int layer) {
    // The mask keeps the shift within 0 to 31, so layer 32 tests bit 0. Unsigned arithmetic lets
    // bit 31 be tested like the others.
    const uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
    return (static_cast<uint32_t>(layerMask) & bit) != 0;
}

float MathExtensions::Mean(const std::vector<float>& values) {
    // An empty list gives 0 instead of dividing by a zero count.
    return values.empty() ? 0.0f : Mean(values, 0, values.size());
}

// Needs start < end and end no larger than the list size, since the count is the divisor and the
// elements are read unchecked.
float MathExtensions::Mean(const std::vector<float>& values, size_t start, size_t end) {
    float sum = 0.0f;
    for (size_t i = start; i < end; ++i) sum += values[i];
    return sum / static_cast<float>(end - start);
}

float MathExtensions::Variance(const std::vector<float>& values) {
    return Variance(values, Mean(values), 0, values.size());
}

float MathExtensions::Variance(const std::vector<float>& values, float mean) {
    return Variance(values, mean, 0, values.size());
}

float MathExtensions::Variance(const std::vector<float>& values, float mean, size_t start, size_t end) {
    float sum = 0.0f;
    for (size_t i = start; i < end; ++i) sum += (values[i] - mean) * (values[i] - mean);
    // Four values are divided by 4 when the range starts at 0 and by 3 when it starts later, so a
    // later range needs at least two values.
    const float divisor = static_cast<float>(end - start) - (start > 0 ? 1.0f : 0.0f);
    return sum / divisor;
}

float MathExtensions::StandardDeviation(const std::vector<float>& values) {
    return values.empty() ? 0.0f : StandardDeviation(values, 0, values.size());
}

float MathExtensions::StandardDeviation(const std::vector<float>& values, size_t start, size_t end) {
    // The mean is taken over the same range as the deviations.
    return std::sqrt(Variance(values, Mean(values, start, end), start, end));
}

float MathExtensions::Angle(Vector2 v) {
    // Passing x before y measures from +y, and 57.29578 turns radians into degrees. (1, 0) gives
    // 90, while (-1, 0) gives -90 and becomes 270 below.
    float angle = std::atan2(v.x, v.y) * 57.29578f;
    if (v.x < 0) angle += 360.0f;
    return angle;
}

bool MathExtensions::IsZero(Vector2 v) {
    return engine::Mathf::Approximately(v.x, 0.0f) && engine::Mathf::Approximately(v.y, 0.0f);
}

bool MathExtensions::IsZero(Vector3 v) {
    return engine::Mathf::Approximately(v.x, 0.0f) && engine::Mathf::Approximately(v.y, 0.0f) &&
           engine::Mathf::Approximately(v.z, 0.0f);
}

Vector3 MathExtensions::FirstOrderIntercept(Vector3 shooterPosition, Vector3 shooterVelocity, float shotSpeed,
                                            Vector3 targetPosition, Vector3 targetVelocity) {
    // Working with relative velocity treats the shooter as standing still. For a still shooter at
    // the origin, shot speed 5 and a target at (10, 0, 0) moving (0, 3, 0), the time is 2.5 and
    // the aim point (10, 7.5, 0), which is 12.5 away, as far as the shot flies.
    const Vector3 relativeVelocity = targetVelocity - shooterVelocity;
    const float t = FirstOrderInterceptTime(shotSpeed, targetPosition - shooterPosition, relativeVelocity);
    return targetPosition + relativeVelocity * t;
}

// Finds the earliest t >= 0 with |p + v * t| = shotSpeed * t, squared into a * t^2 + b * t + c =
// 0. A result of 0 also stands for no solution, which makes the caller aim at the target's present
// position.
float MathExtensions::FirstOrderInterceptTime(float shotSpeed, Vector3 p, Vector3 v) {
    const float s = v.SqrMagnitude();
    // A target that hardly moves needs no lead, so the flight time is not worked out.
    if (s < 0.001f) return 0.0f;
    const float a = s - shotSpeed * shotSpeed;
    // With nearly equal speeds the squared term vanishes and the quadratic formula would divide by
    // almost zero. The linear rest gives t = -c / b, and a negative time is clamped to 0.
    if (std::fabs(a) < 0.001f) {
        const float t = p.SqrMagnitude() / (-2.0f * Vector3::Dot(v, p));
        return std::max(t, 0.0f);
    }
    const float b = 2.0f * Vector3::Dot(v, p);
    const float c = p.SqrMagnitude();
    const float d = b * b - 4.0f * a * c;
    if (d > 0.0f) {
        const float t1 = (-b + std::sqrt(d)) / (2.0f * a);
        const float t2 = (-b - std::sqrt(d)) / (2.0f * a);
        // A target slower than the shot gives one positive root. A faster one can give two, and
        // the earlier hit is taken.
        if (t1 > 0.0f) return t2 > 0.0f ? std::min(t1, t2) : t1;
        return std::max(t2, 0.0f);
    }
    if (d < 0.0f) return 0.0f;
    // A zero discriminant leaves a single root.
    return std::max(-b / (2.0f * a), 0.0f);
}

int32_t MathExtensions::CommonHashCode(std::string_view utf8) {
    // Unsigned so that overflow wraps by definition. "ab" gives 97 * 31 + 98 = 3105.
    uint32_t h = 0;
    for (char32_t cp : UnicodeText::ToU32(utf8)) {
        // Code points beyond 16 bits are hashed as a surrogate pair: U+1F600 contributes D83D,
        // then DE00.
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            h = h * 31u + static_cast<uint32_t>(0xD800 + (v >> 10));
            h = h * 31u + static_cast<uint32_t>(0xDC00 + (v & 0x3FF));
        } else {
            h = h * 31u + static_cast<uint32_t>(cp);
        }
    }
    return static_cast<int32_t>(h);
}

}  // namespace Vantor::Extensions
