/*
 * Declares the quaternion value type used for rotations, four floats that default to the identity.
 * Products chain right to left: (a * b) * v turns v by b first, then by a.
 */
#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// Rotation. Euler angles are in degrees, applied z, then x, then y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) { return Euler(Vector3{xDeg, yDeg, zDeg}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);

    // Angles in [0, 360).
    Vector3 EulerAngles() const;
    // The conjugate, which is the inverse only at unit length; normalise other values first.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Tolerant and blind to sign, so q equals -q; operator!= follows it.
    bool operator==(Quaternion o) const;
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

} // namespace engine
