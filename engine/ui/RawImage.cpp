/*
 * Draws a texture as one quad over its rect and can size the rect to the texture part shown.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPaintContext.h"

namespace engine {

void RawImage::SetNativeSize()
{
    // A 256x128 texture with a uv rect 0.5 wide and 1 high gives 128x128.
    if (texture_ && GetRectTransform())
        GetRectTransform()->SetSizeDelta({texture_->Width() * uvRect_.width, texture_->Height() * uvRect_.height});
}

void RawImage::Paint(UIPaintContext& context)
{
    const Rect r = GetRectTransform()->GetRect();
    if (r.width <= 0 || r.height <= 0)
        return;
    const Affine2D& m = context.toPixels;
    const PixelPoint corners[4] = {m.Apply(r.XMin(), r.YMax()), m.Apply(r.XMax(), r.YMax()), m.Apply(r.XMax(), r.YMin()),
                                   m.Apply(r.XMin(), r.YMin())};
    // uv rects count v upwards; textures count rows downwards.
    const PixelPoint uvMin{uvRect_.x, 1.0f - uvRect_.YMax()};
    // A uv rect with y 0 and height 0.25 gives v 0.75 to 1, the bottom quarter of the rows.
    const PixelPoint uvMax{uvRect_.XMax(), 1.0f - uvRect_.y};
    context.painter.DrawQuad(corners, uvMin, uvMax, context.Shade(DrawColor()), texture_.get());
}

} // namespace engine
