/*
 * Lays out a label and paints it run by run as textured quads. Setters drop the cached results
 * through Changed, and Layout, PreferredWidth and PreferredHeight rebuild them when next asked.
 * Settings gathers the fields for each of these measurements, so they agree on style and sizing.
 * Paint takes the runs from Layout, fetches a texture for each at the target's pixel size and maps
 * its corners to pixels.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Painter.h"
#include "engine/render/TextRasterCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPaintContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Text::SetText(std::string text)
{
    // An equal text keeps the caches and causes no new layout pass.
    if (text == text_)
        return;
    text_ = std::move(text);
    Changed();
}

// Generates setters that ignore an equal value and otherwise store it and call Changed, so no
// field can change without invalidating the caches.
#define PELLOW_TEXT_SETTER(Name, field, Type)                                                                            \
    void Text::Set##Name(Type value)                                                                                     \
    {                                                                                                                    \
        if (field == value)                                                                                              \
            return;                                                                                                      \
        field = value;                                                                                                   \
        Changed();                                                                                                       \
    }
PELLOW_TEXT_SETTER(FontSize, fontSize_, int)
PELLOW_TEXT_SETTER(FontStyle, style_, FontStyle)
PELLOW_TEXT_SETTER(Alignment, alignment_, TextAnchor)
PELLOW_TEXT_SETTER(HorizontalOverflow, horizontal_, HorizontalWrapMode)
PELLOW_TEXT_SETTER(VerticalOverflow, vertical_, VerticalWrapMode)
PELLOW_TEXT_SETTER(ResizeTextForBestFit, bestFit_, bool)
PELLOW_TEXT_SETTER(ResizeTextMinSize, minSize_, int)
PELLOW_TEXT_SETTER(ResizeTextMaxSize, maxSize_, int)
PELLOW_TEXT_SETTER(ShrinkToFit, shrink_, bool)
PELLOW_TEXT_SETTER(LineSpacing, lineSpacing_, float)
PELLOW_TEXT_SETTER(SupportRichText, richText_, bool)
#undef PELLOW_TEXT_SETTER

TextSettings Text::Settings(float width, float height) const
{
    TextSettings s;
    s.text = text_;
    s.richText = richText_;
    s.fontSize = fontSize_;
    s.style = style_;
    s.alignment = alignment_;
    s.wrap = horizontal_ == HorizontalWrapMode::Wrap;
    s.truncate = vertical_ == VerticalWrapMode::Truncate;
    // Shrinking reuses the best-fit search; the size limits below are what tell the two apart.
    s.bestFit = bestFit_ || shrink_;
    // When shrinking, the lower limit may not exceed the font size: a size of 8 with a minimum of
    // 10 searches 8 to 8, while 40 searches 10 to 40.
    s.minSize = bestFit_ ? minSize_ : std::min(minSize_, fontSize_);
    // Shrinking never enlarges the text past its font size, whereas best fit may go up to
    // maxSize_.
    s.maxSize = bestFit_ ? maxSize_ : fontSize_;
    s.lineSpacing = lineSpacing_;
    s.width = width;
    s.height = height;
    return s;
}

const TextLayoutResult& Text::Layout() const
{
    const Rect r = GetRectTransform() ? GetRectTransform()->GetRect() : Rect();
    // The rect can be resized without any setter here being called, so its size is compared as
    // well as the flag.
    if (!layoutValid_ || r.width != layoutWidth_ || r.height != layoutHeight_) {
        layout_ = TextLayout::Build(Settings(r.width, r.height));
        layoutWidth_ = r.width;
        layoutHeight_ = r.height;
        layoutValid_ = true;
    }
    return layout_;
}

float Text::PreferredWidth() const
{
    if (!preferredValid_) {
        // Measured with zero width and height, as the result is cached without regard to the rect.
        preferredWidth_ = TextLayout::PreferredWidth(Settings(0, 0));
        // Marks the cached height as stale too; PreferredHeight relies on this.
        preferredAtWidth_ = -1;
        preferredValid_ = true;
    }
    return preferredWidth_;
}

float Text::PreferredHeight() const
{
    const float width = GetRectTransform() ? GetRectTransform()->GetRect().width : 0.0f;
    // Called for its side effect: after a change it resets preferredAtWidth_ to -1, without which
    // an unchanged width would return the old height.
    PreferredWidth();
    if (preferredAtWidth_ != width) {
        // Height depends on where lines wrap, so it is measured at the current width and kept for
        // that width.
        preferredHeight_ = TextLayout::PreferredHeight(Settings(width, 0));
        preferredAtWidth_ = width;
    }
    return preferredHeight_;
}

void Text::Paint(UIPaintContext& context)
{
    if (text_.empty() || !context.drawsPixels)
        return;
    const Rect r = GetRectTransform()->GetRect();
    const TextLayoutResult& layout = Layout();
    const Affine2D& m = context.toPixels;
    const float ppu = context.pixelsPerUnit;
    // No shear or rotation terms, within a small tolerance.
    const bool axisAligned = std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f;
    const Color base = DrawColor();
    for (const TextRun& run : layout.runs) {
        // Text is rastered at its final pixel size, so size 40 at 1.5 pixels per unit asks for 60;
        // the floor of 1 covers very small scales.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(run.size * ppu)));
        const Texture* texture = context.text.Get(run.style, pixelSize, run.text);
        if (!texture)
            continue;
        Color color = base;
        // A run's own colour replaces the label's, but its alpha is multiplied by the label's, so
        // fading the label also fades tagged text: full alpha in a label at 0.5 gives 0.5.
        if (run.color)
            color = Color(run.color->r / 255.0f, run.color->g / 255.0f, run.color->b / 255.0f,
                          run.color->a / 255.0f * base.a);
        // y points up here while run.top counts down from the upper edge, hence the subtraction.
        const float x0 = r.XMin() + run.x, yTop = r.YMax() - run.top;
        // Back from texture pixels to local units, since the corners go through toPixels next.
        const float w = texture->Width() / ppu, h = texture->Height() / ppu;
        PixelPoint corners[4] = {m.Apply(x0, yTop), m.Apply(x0 + w, yTop), m.Apply(x0 + w, yTop - h), m.Apply(x0, yTop - h)};
        if (axisAligned) {
            // Whole pixels keep the glyphs crisp.
            const float dx = std::round(corners[0].x) - corners[0].x, dy = std::round(corners[0].y) - corners[0].y;
            // All corners shift by the first one's offset, for example -0.3 from 10.3, so the quad
            // keeps its size; rounding each alone could stretch it.
            for (PixelPoint& p : corners) {
                p.x += dx;
                p.y += dy;
            }
        }
        context.painter.DrawQuad(corners, {0, 0}, {1, 1}, context.Shade(color), texture);
    }
}

} // namespace engine
