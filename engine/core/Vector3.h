/*
 * Defines a 3D float vector that mixes with Vector2: a 2D value converts silently with z at 0,
 * while going back must be asked for since it drops z. Arithmetic works axis by axis, and length,
 * distance and the tolerant equality build on SqrMagnitude.
 */
#pragma once
#include "engine/core/Vector2.h"

#include <string>

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is taken by value.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 XY() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }

    float Magnitude() const;
    // Cheaper than Magnitude for comparing lengths; compare it with the squared limit, such as 25
    // for a length of 5.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // t outside 0 to 1 extrapolates: t = 2 lands as far beyond b as a is before it.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

    std::string ToString() const;

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Equal when closer than about 0.00001, so a chain of close neighbours can have unequal ends;
    // don't pair this with a hash of the exact values.
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1.0e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

} // namespace engine
