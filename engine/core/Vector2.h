/*
 * Defines a 2D float vector passed by value, with arithmetic that works axis by axis. Length,
 * distance and equality build on SqrMagnitude, which needs no square root where a comparison is
 * enough. Equality is tolerant, so it differs from comparing x and y exactly.
 */
#pragma once
#include <string>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    float Magnitude() const;
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;

    // Positive when the two point broadly the same way, zero at right angles, negative when
    // opposed.
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // t is not clamped: 1.5 goes past b by half the distance, where Lerp would stop at b.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);

    std::string ToString() const;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be zero, which would give infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Equal within a tiny tolerance, like the editor-era vectors the game was tuned with.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1.0e-10f; }
    // The tolerance is on the squared distance, so vectors must be about 0.00001 apart to differ.
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace engine
