/*
 * Draws a sprite or plain colour as a shape, and fits hit tests and preferred sizes to it. Paint
 * sends bordered sliced sprites to PaintSliced; everything else becomes a polygon in local units,
 * is cut down for partial fills, gets its texture coordinates, and only then is transformed to
 * pixels and filled. Local y grows upwards while the texture's v grows downwards, so both paths
 * flip it.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Painter.h"
#include "engine/render/ShapeOutline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPaintContext.h"

#include <cmath>

namespace engine {

namespace {

// Keeps the part of a polygon where the coordinate `axis` is on the kept side of `at`.
std::vector<PixelPoint> ClipAxis(const std::vector<PixelPoint>& poly, int axis, float at, bool keepBelow)
{
    // Walks the closed polygon edge by edge, the last point joining the first, keeping inside
    // points and adding one where an edge crosses the line. An empty polygon stays empty.
    std::vector<PixelPoint> out;
    const std::size_t n = poly.size();
    auto coord = [axis](const PixelPoint& p) { return axis == 0 ? p.x : p.y; };
    auto inside = [&](const PixelPoint& p) { return keepBelow ? coord(p) <= at : coord(p) >= at; };
    for (std::size_t i = 0; i < n; ++i) {
        const PixelPoint a = poly[i], b = poly[(i + 1) % n];
        if (inside(a))
            out.push_back(a);
        if (inside(a) != inside(b)) {
            // The ends lie on different sides, so their coordinates differ and the divisor isn't
            // zero. With the line at 3, an edge from 2 to 6 gives t = 0.25.
            const float t = (at - coord(a)) / (coord(b) - coord(a));
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

// A radial fill is a pie about the origin (the centre, an edge's middle or a corner), cut to the
// rect: `box` is centred on the origin, `start` is where the sweep begins (degrees, 0 = right).
struct Radial
{
    Rect box;
    float start;
    // The part of a full circle that a fill amount of 1 sweeps.
    float turns;
};

// Corner origins run lower left, upper left, upper right, lower right; edge origins run bottom,
// left, top, right. The start angle is the side of the rect where the sweep enters it: from the
// lower left corner the rect spans 0 to 90 degrees, so clockwise starts at 90 and counterclockwise
// at 0.
Radial RadialSetup(const Rect& r, Image::FillMethod method, int origin, bool clockwise)
{
    const int o = origin % 4;
    const float w = r.width, h = r.height;
    switch (method) {
    case Image::FillMethod::Radial90: {
        const float cx = (o == 2 || o == 3) ? r.XMax() : r.XMin();
        const float cy = (o == 1 || o == 2) ? r.YMax() : r.YMin();
        constexpr float kCw[] = {90, 0, 270, 180}, kCcw[] = {0, 270, 180, 90};
        return {{cx - w, cy - h, 2 * w, 2 * h}, clockwise ? kCw[o] : kCcw[o], 0.25f};
    }
    case Image::FillMethod::Radial180: {
        const Rect boxes[] = {{r.x, r.y - h, w, 2 * h}, {r.x - w, r.y, 2 * w, h}, {r.x, r.y, w, 2 * h}, {r.x, r.y, 2 * w, h}};
        constexpr float kCw[] = {180, 90, 0, 270}, kCcw[] = {0, 270, 180, 90};
        return {boxes[o], clockwise ? kCw[o] : kCcw[o], 0.5f};
    }
    default: {
        constexpr float kStart[] = {270, 0, 90, 180};
        return {r, kStart[o], 1.0f};
    }
    }
}

// Largest centred rect of the given width / height ratio. A 200 x 100 rect with aspect 1 becomes
// 100 x 100, moved right by 50. An empty rect or a non-positive aspect returns the rect unchanged.
Rect FitAspect(const Rect& r, float aspect)
{
    if (aspect <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

} // namespace

void Image::SetFillAmount(float amount) { Set(fillAmount_, Mathf::Clamp01(amount)); }

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    // Setting the same sprite again causes no new layout.
    if (sprite == sprite_)
        return;
    sprite_ = std::move(sprite);
    SetLayoutDirty();  // its preferred size is the sprite's
}

void Image::SetNativeSize()
{
    if (!sprite_ || !GetRectTransform())
        return;
    // Sizes use 100 units per sprite unit: 64 texture pixels at 50 pixels per unit give 128.
    // PreferredWidth and PreferredHeight use the same formula.
    const float k = 100.0f / sprite_->PixelsPerUnit();
    GetRectTransform()->SetSizeDelta({sprite_->TextureRect().width * k, sprite_->TextureRect().height * k});
}

float Image::PreferredWidth() const
{
    return sprite_ ? sprite_->TextureRect().width * 100.0f / sprite_->PixelsPerUnit() : 0.0f;
}

float Image::PreferredHeight() const
{
    return sprite_ ? sprite_->TextureRect().height * 100.0f / sprite_->PixelsPerUnit() : 0.0f;
}

bool Image::Raycast(Vector2 screenPoint, Camera* eventCamera) const
{
    // The rect, canvas group and filter tests come first; the shape can only narrow their result.
    if (!Graphic::Raycast(screenPoint, eventCamera))
        return false;
    if (!shapeRaycast_ || shape_ == Shape::Rectangle)
        return true;
    Vector2 p;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, eventCamera, p);
    const Rect r = GetRectTransform()->GetRect();
    const Vector2 c = r.Center();
    if (shape_ == Shape::Circle) {
        // Scaling by the half sizes turns the ellipse into a unit circle. In a 200 x 100 rect a
        // point 60 right and 30 up gives 0.6 and 0.6, and 0.72 is a hit.
        const float dx = (p.x - c.x) / (r.width * 0.5f), dy = (p.y - c.y) / (r.height * 0.5f);
        return dx * dx + dy * dy <= 1.0f;
    }
    // The radius can't exceed half the shorter side; at that limit the ends are half circles.
    const float radius = std::min(cornerRadius_, std::min(r.width, r.height) * 0.5f);
    // Distance past the inner rect that the corner arcs are centred on, zero along the straight
    // sides. In 200 x 100 with radius 20, a point 95 right and 45 up gives 15 and 15, and 450 >
    // 400 misses.
    const float qx = std::max(std::fabs(p.x - c.x) - (r.width * 0.5f - radius), 0.0f);
    const float qy = std::max(std::fabs(p.y - c.y) - (r.height * 0.5f - radius), 0.0f);
    return qx * qx + qy * qy <= radius * radius;
}

void Image::Paint(UIPaintContext& context)
{
    Rect r = GetRectTransform()->GetRect();
    if (r.width <= 0 || r.height <= 0)
        return;
    const Texture* texture = sprite_ ? sprite_->GetTexture().get() : nullptr;
    // Everything below works in the fitted rect, including fills and texture coordinates.
    if (sprite_ && preserveAspect_ && sprite_->TextureRect().height > 0)
        r = FitAspect(r, sprite_->TextureRect().width / sprite_->TextureRect().height);
    const Rgba8 color = context.Shade(DrawColor());
    // A sliced image without a texture or border falls through and is drawn as its plain shape.
    if (type_ == Type::Sliced && texture && sprite_->HasBorder()) {
        PaintSliced(context, r, color);
        return;
    }

    std::vector<PixelPoint> outline;
    const float ppu = context.pixelsPerUnit;
    // Relies on the enum listing the radial methods after the straight ones.
    if (type_ == Type::Filled && fillMethod_ >= FillMethod::Radial90) {
        if (fillAmount_ <= 0)
            return;
        const Radial radial = RadialSetup(r, fillMethod_, fillOrigin_, fillClockwise_);
        const Rect& box = radial.box;
        outline = ShapeOutline::Pie(box.x, box.y, box.width, box.height, radial.start, fillAmount_ * radial.turns,
                                    fillClockwise_);
        // For corner and edge origins the pie's box is larger than the image, so whatever lies
        // outside the rect is cut off on all four sides.
        for (int axis = 0; axis < 2; ++axis) {
            outline = ClipAxis(outline, axis, axis == 0 ? r.XMin() : r.YMin(), false);
            outline = ClipAxis(outline, axis, axis == 0 ? r.XMax() : r.YMax(), true);
        }
        if (shape_ == Shape::Circle && fillMethod_ == FillMethod::Radial360) {
            // A round image fills a pie of its ellipse.
            const Vector2 c = r.Center();
            // Point 0 stays where it is, and the others move out or in to the ellipse. Dividing by
            // the sizes first gives the ellipse's own angle: in 200 x 100 the corner at (100, 50)
            // gives 45 degrees and lands near (70.7, 35.4).
            for (std::size_t i = 1; i < outline.size(); ++i) {
                const float dx = outline[i].x - c.x, dy = outline[i].y - c.y;
                const float a = std::atan2(dy / r.height, dx / r.width);
                outline[i] = {c.x + std::cos(a) * r.width * 0.5f, c.y + std::sin(a) * r.height * 0.5f};
            }
        }
    } else {
        switch (shape_) {
        case Shape::Circle:
            outline = ShapeOutline::Ellipse(r.Center().x, r.Center().y, r.width * 0.5f, r.height * 0.5f, ppu);
            break;
        case Shape::RoundedRectangle:
            outline = ShapeOutline::RoundedRectangle(r.x, r.y, r.width, r.height, cornerRadius_, ppu);
            break;
        case Shape::Rectangle:
            outline = ShapeOutline::Rectangle(r.x, r.y, r.width, r.height);
            break;
        }
        if (type_ == Type::Filled) {
            // Straight fills cut the finished shape, so a round image keeps its curved edge.
            // Origin 1 fills from the right or top: 0.25 of a width of 200 keeps the last 50.
            const float amount = fillAmount_;
            if (amount <= 0)
                return;
            if (fillMethod_ == FillMethod::Horizontal)
                outline = fillOrigin_ == 1 ? ClipAxis(outline, 0, r.XMax() - r.width * amount, false)
                                           : ClipAxis(outline, 0, r.XMin() + r.width * amount, true);
            else
                outline = fillOrigin_ == 1 ? ClipAxis(outline, 1, r.YMax() - r.height * amount, false)
                                           : ClipAxis(outline, 1, r.YMin() + r.height * amount, true);
        }
    }
    // Clipping can leave fewer than three points, which enclose no area.
    if (outline.size() < 3)
        return;

    // Has to happen before the transform, which changes the outline in place, because the
    // positions are compared with the local rect. The top edge maps to uvMin.y.
    std::vector<PixelPoint> uvs;
    if (texture) {
        const Vector2 uvMin = sprite_->UvMin(), uvMax = sprite_->UvMax();
        uvs.reserve(outline.size());
        for (const PixelPoint& p : outline)
            uvs.push_back({uvMin.x + (p.x - r.x) / r.width * (uvMax.x - uvMin.x),
                           uvMin.y + (r.YMax() - p.y) / r.height * (uvMax.y - uvMin.y)});
    }
    ShapeOutline::Transform(outline, context.toPixels);
    context.painter.FillPolygon(outline, color, texture, uvs);
}

// Draws a 3 x 3 grid of quads: corners keep their border size, edges stretch one way and the
// centre both. Expects a sprite with a texture, which Paint checks.
void Image::PaintSliced(UIPaintContext& context, const Rect& r, Rgba8 color) const
{
    const Texture& texture = *sprite_->GetTexture();
    const Rect& border = sprite_->Border();  // left, bottom, right, top in texture pixels
    const float unit = 100.0f / sprite_->PixelsPerUnit();
    // Borders wider than the rect shrink in proportion.
    const float across = (border.x + border.width) * unit, down = (border.y + border.height) * unit;
    // Borders totalling 80 in a width of 40 get a factor of 0.5, so they meet and the middle
    // column has no width.
    const float kx = across > r.width ? r.width / across : 1.0f, ky = down > r.height ? r.height / down : 1.0f;
    const float xs[4] = {r.XMin(), r.XMin() + border.x * unit * kx, r.XMax() - border.width * unit * kx, r.XMax()};
    // Runs from top to bottom, to pair with the v values below.
    const float ys[4] = {r.YMax(), r.YMax() - border.height * unit * ky, r.YMin() + border.y * unit * ky, r.YMin()};
    const Vector2 uvMin = sprite_->UvMin(), uvMax = sprite_->UvMax();
    const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
    // Uses the full border even when the drawn one shrinks, so the corner art is squeezed and not
    // cropped.
    const float us[4] = {uvMin.x, uvMin.x + border.x / tw, uvMax.x - border.width / tw, uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y + border.height / th, uvMax.y - border.y / th, uvMax.y};
    const Affine2D& m = context.toPixels;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips columns and rows without size, such as a missing border or a squeezed-out
            // middle. The ys comparison is reversed because they descend.
            if (xs[col + 1] <= xs[col] || ys[row + 1] >= ys[row])
                continue;
            // Goes round from top left to top right, bottom right and bottom left; the two texture
            // corners passed with it belong to the first and third points.
            const PixelPoint corners[4] = {m.Apply(xs[col], ys[row]), m.Apply(xs[col + 1], ys[row]),
                                           m.Apply(xs[col + 1], ys[row + 1]), m.Apply(xs[col], ys[row + 1])};
            context.painter.DrawQuad(corners, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, color, &texture);
        }
    }
}

} // namespace engine
