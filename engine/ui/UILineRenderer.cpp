/*
 * Converts its points to pixels and hands them to the painter as one polyline.
 */
#include "engine/ui/UILineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/ui/UIPaintContext.h"

namespace engine {

void UILineRenderer::Paint(UIPaintContext& context)
{
    if (points_.size() < 2)
        return;
    std::vector<PixelPoint> pixels;
    pixels.reserve(points_.size());
    for (const Vector2& p : points_)
        pixels.push_back(context.toPixels.Apply(p.x, p.y));
    // Thickness is in local units, so 10 at 2 pixels per unit draws 20 wide.
    context.painter.DrawPolyline(pixels, thickness_ * context.pixelsPerUnit, context.Shade(DrawColor()), loop_);
}

} // namespace engine
