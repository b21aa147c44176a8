#pragma once

#include <cstdint>

namespace engine {

// 8-bit colour as the backends take it.
struct Rgba8
{
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// A point in target pixels (y grows downwards).
struct PixelPoint
{
    float x = 0, y = 0;
};

// A vertex of the triangles a renderer draws: position in target pixels, colour, texture coordinate.
struct Vertex2D
{
    float x = 0, y = 0;
    Rgba8 color;
    float u = 0, v = 0;
};

// An axis-aligned rectangle in target pixels.
struct PixelRect
{
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Maps a shape's local space to target pixels: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    PixelPoint Apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // Pixels per local unit (geometric mean of the two axes).
    float Scale() const;
};

} // namespace engine
