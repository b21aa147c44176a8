#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Painter;
class TextRasterCache;

// What a graphic needs to draw itself: the painter, the mapping of its local space (y up) to
// target pixels, and the alpha of the canvas groups above it.
struct UIPaintContext
{
    Painter& painter;
    TextRasterCache& text;
    Affine2D toPixels;
    float pixelsPerUnit = 1.0f;
    float groupAlpha = 1.0f;
    bool drawsPixels = true;

    // A colour with the groups' alpha, as the backends take it.
    Rgba8 Shade(Color color) const;
};

} // namespace engine
