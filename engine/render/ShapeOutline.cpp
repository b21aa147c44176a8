/*
 * Turns shapes into lists of points in local space, which Transform can then map to target pixels.
 * Rounded corners and ellipses get their point count from ArcSegments, which works on the radius
 * in pixels, so callers pass the scale that will be used later. Pies use a fixed angular step
 * instead, as their rim follows the straight edges of a box.
 */
#include "engine/render/ShapeOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

void AddArc(std::vector<PixelPoint>& out, float cx, float cy, float rx, float ry, float from, float to, int segments)
{
    // Both ends are included, so this adds segments + 1 points.
    for (int i = 0; i <= segments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
}
} // namespace

int ShapeOutline::ArcSegments(float radiusPixels, float radians)
{
    // Segments short enough that the chord strays at most a quarter pixel from the arc.
    const float r = std::max(radiusPixels, 0.5f);
    // A chord over the angle s strays r * (1 - cos(s / 2)) from the arc; this solves for a quarter
    // pixel. With r = 10, acos(0.975) is about 0.224, so the step is 0.448 and a quarter turn
    // (1.571) needs 4 segments.
    const float step = 2.0f * std::acos(std::max(1.0f - 0.25f / r, -1.0f));
    return std::clamp(static_cast<int>(std::ceil(std::fabs(radians) / std::max(step, 0.01f))), 2, 256);
}

std::vector<PixelPoint> ShapeOutline::Rectangle(float x, float y, float w, float h)
{
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::vector<PixelPoint> ShapeOutline::RoundedRectangle(float x, float y, float w, float h, float radius,
                                                       float pixelsPerUnit)
{
    // Opposite corners may meet but not overlap: in a 40 by 20 box a radius of 15 becomes 10.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0)
        return Rectangle(x, y, w, h);
    const int n = ArcSegments(r * pixelsPerUnit, kPi * 0.5f);
    std::vector<PixelPoint> out;
    out.reserve(static_cast<std::size_t>(n + 1) * 4);
    // The corners run bottom right, top right, top left, bottom left with y up. The straight sides
    // arise from joining one arc's end to the next one's start.
    AddArc(out, x + w - r, y + r, r, r, -kPi * 0.5f, 0, n);
    AddArc(out, x + w - r, y + h - r, r, r, 0, kPi * 0.5f, n);
    AddArc(out, x + r, y + h - r, r, r, kPi * 0.5f, kPi, n);
    AddArc(out, x + r, y + r, r, r, kPi, kPi * 1.5f, n);
    return out;
}

std::vector<PixelPoint> ShapeOutline::Ellipse(float cx, float cy, float rx, float ry, float pixelsPerUnit)
{
    const int n = std::max(8, ArcSegments(std::max(rx, ry) * pixelsPerUnit, 2 * kPi));
    std::vector<PixelPoint> out;
    out.reserve(static_cast<std::size_t>(n));
    // Stops before the full turn, which would repeat the first point.
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    return out;
}

std::vector<PixelPoint> ShapeOutline::Pie(float x, float y, float w, float h, float startDegrees, float amount,
                                          bool clockwise)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // The sweep is cut by the box: points on a circle that covers the box, clamped to its edges.
    const float reach = std::sqrt(w * w + h * h);
    const float start = startDegrees * kPi / 180.0f;
    const float sweep = (clockwise ? -1.0f : 1.0f) * amount * 2 * kPi;
    const int n = std::max(2, static_cast<int>(std::ceil(amount * 64)));
    std::vector<PixelPoint> out{{cx, cy}};
    for (int i = 0; i <= n; ++i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(n);
        float px = std::cos(a) * reach, py = std::sin(a) * reach;
        // Finds how far to shrink the ray to reach each pair of edges; the smaller factor is the
        // edge hit first. For a 4 by 2 box at 0 degrees px is about 4.47, so sx is 0.447 and the
        // point lands 2 right of the centre. The huge value avoids dividing by nearly zero and
        // lets the other axis decide.
        const float sx = std::fabs(px) > 1e-6f ? (w * 0.5f) / std::fabs(px) : 1e9f;
        const float sy = std::fabs(py) > 1e-6f ? (h * 0.5f) / std::fabs(py) : 1e9f;
        const float k = std::min(sx, sy);
        out.push_back({cx + px * k, cy + py * k});
    }
    // A clockwise sweep yields its points in reverse; turning round all but the centre restores
    // the counter-clockwise order.
    if (clockwise)
        std::reverse(out.begin() + 1, out.end());
    return out;
}

void ShapeOutline::Transform(std::vector<PixelPoint>& points, const Affine2D& transform)
{
    for (PixelPoint& p : points)
        p = transform.Apply(p.x, p.y);
}

} // namespace engine
