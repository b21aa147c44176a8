/*
 * Defines an integer 2D point that can key both ordered and hashed containers. Equality is exact,
 * and the hash and the row-major order agree with it, so equal points are one key in either kind
 * of container.
 */
#pragma once
#include "engine/core/Vector2.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// Integer 2D point (grid squares, cells).
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Floats hold every integer exactly only up to 16777216, so larger coordinates may round.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    std::string ToString() const;

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
    Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Row-major order (y, then x), for ordered containers.
    constexpr bool operator<(const Vector2Int& o) const { return y != o.y ? y < o.y : x < o.x; }
};

} // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept
    {
        // x fills the upper 32 bits and y the lower. The unsigned cast stops a negative y from
        // spreading ones over x: (1, -1) gives 0x1FFFFFFFF.
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
