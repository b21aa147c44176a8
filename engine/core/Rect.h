/*
 * Defines a rectangle value stored as a minimum corner plus a size, with the maximum corner and
 * centre computed on demand. Changing x or y therefore moves the whole rectangle, while changing
 * width or height moves only the maximum side.
 */
#pragma once
#include "engine/core/Vector2.h"

#include <string>

namespace engine {

// Axis-aligned rectangle: x, y is the minimum corner (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // Corners are not sorted: xmin 10 with xmax 4 gives width -6.
    static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Minimum edges are inside and maximum edges outside, so of two rectangles meeting at x = 10
    // only the right one contains that x. A zero or negative size contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    bool Overlaps(const Rect& o) const;
    std::string ToString() const;

    bool operator==(const Rect& o) const;
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

} // namespace engine
