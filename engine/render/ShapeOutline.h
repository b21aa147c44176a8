#pragma once

#include "engine/render/RenderTypes.h"

#include <vector>

namespace engine {

// Outlines of the drawn shapes, counter-clockwise in the shape's local space (y up). Curves get
// enough points for a smooth edge at the given number of pixels per local unit.
class ShapeOutline
{
public:
    static std::vector<PixelPoint> Rectangle(float x, float y, float w, float h);
    static std::vector<PixelPoint> RoundedRectangle(float x, float y, float w, float h, float radius, float pixelsPerUnit);
    static std::vector<PixelPoint> Ellipse(float cx, float cy, float rx, float ry, float pixelsPerUnit);
    // A pie of the box: the sweep of `amount` (0..1) of a full turn from `startDegrees`
    // (0 = right, 90 = up), counter-clockwise unless `clockwise`. Starts with the centre.
    static std::vector<PixelPoint> Pie(float x, float y, float w, float h, float startDegrees, float amount,
                                       bool clockwise);
    // Maps points through a transform in place.
    static void Transform(std::vector<PixelPoint>& points, const Affine2D& transform);
    // Segments for an arc of `radius` pixels over `radians`.
    static int ArcSegments(float radiusPixels, float radians);
};

} // namespace engine
