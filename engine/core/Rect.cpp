/*
 * Holds the overlap test, text form and tolerant equality of rectangles.
 */
#include "engine/core/Rect.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

bool Rect::Overlaps(const Rect& o) const
{
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
}

std::string Rect::ToString() const
{
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

bool Rect::operator==(const Rect& o) const
{
    // Each field may differ by just under 0.0001, which absorbs rounding from layout arithmetic.
    constexpr float eps = 1.0e-4f;
    return std::fabs(x - o.x) < eps && std::fabs(y - o.y) < eps && std::fabs(width - o.width) < eps &&
           std::fabs(height - o.height) < eps;
}

} // namespace engine
