/*
 * Collects shapes as vertices and indices in one pending batch, and hands it to the renderer when
 * the texture or clip changes, on Flush, or at destruction. Each shape notes where its vertices
 * begin, adds them in a fixed layout and indexes from there, so a flush may come before a shape's
 * first vertex but not in its middle. Polylines get soft edges from geometry: outer vertices with
 * zero alpha let the colour fade out. As drawing is delayed, a texture must outlive the batch that
 * uses it.
 */
#include "engine/render/Painter.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kFringe = 1.0f;  // width of the soft edge in pixels

PixelPoint Sub(PixelPoint a, PixelPoint b) { return {a.x - b.x, a.y - b.y}; }

// Turns the direction (dx, dy) into (dy, -dx) at unit length: (0, 0) to (10, 0) gives (0, -1).
// Coincident points give a zero vector instead of a division by zero.
PixelPoint Normal(PixelPoint from, PixelPoint to)
{
    const PixelPoint d = Sub(to, from);
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-6f)
        return {0, 0};
    return {d.y / len, -d.x / len};
}

// The averaged normal at a corner, lengthened so that the offset edges stay parallel (bounded).
PixelPoint Miter(PixelPoint n0, PixelPoint n1)
{
    PixelPoint m{(n0.x + n1.x) * 0.5f, (n0.y + n1.y) * 0.5f};
    const float d2 = m.x * m.x + m.y * m.y;
    if (d2 > 1e-6f) {
        // Normals (0, -1) and (1, 0) average to (0.5, -0.5) with d2 = 0.5, so k = 2 gives (1, -1),
        // one pixel from both edges. The cap of 4 stops sharp corners from growing long spikes.
        const float k = std::min(1.0f / d2, 4.0f);
        m.x *= k;
        m.y *= k;
    }
    return m;
}

// Keeps red, green and blue, so only alpha changes between this vertex and its solid neighbour.
Rgba8 Transparent(Rgba8 c) { return {c.r, c.g, c.b, 0}; }

// True when the outline is an axis-aligned rectangle holding the whole width x height area.
bool CoversArea(std::span<const PixelPoint> points, int width, int height)
{
    if (points.size() != 4)
        return false;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const PixelPoint p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Each point must lie on a corner of the bounding box, so a diamond is refused even when its
    // bounds cover the target.
    for (const PixelPoint p : points)
        if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY))
            return false;
    return minX <= 0 && minY <= 0 && maxX >= static_cast<float>(width) && maxY >= static_cast<float>(height);
}
// True when every corner turns the same way (straight runs allowed).
bool IsConvex(std::span<const PixelPoint> points)
{
    const std::size_t n = points.size();
    int turn = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const PixelPoint a = Sub(points[(i + 1) % n], points[i]), b = Sub(points[(i + 2) % n], points[(i + 1) % n]);
        const float cross = a.x * b.y - a.y * b.x;
        // A straight run or a repeated point has no turning direction to compare.
        if (std::fabs(cross) < 1e-6f)
            continue;
        const int sign = cross > 0 ? 1 : -1;
        if (turn != 0 && sign != turn)
            return false;
        turn = sign;
    }
    return true;
}
} // namespace

Painter::Painter(Renderer& renderer) : renderer_(renderer)
{
    vertices_.reserve(4096);
    indices_.reserve(8192);
}

// Pending shapes are drawn here, so the renderer must outlive the painter.
Painter::~Painter() { Flush(); }

void Painter::SetClip(std::optional<PixelRect> clip)
{
    if (clip == clip_)
        return;
    // Pending shapes belong to the old clip, so they go out before the renderer is given the new
    // one.
    Flush();
    clip_ = clip;
    renderer_.SetClip(clip_ ? &*clip_ : nullptr);
}

void Painter::Use(const Texture* texture)
{
    if (texture != texture_) {
        // Flush draws with texture_, so it must run before the new texture is stored.
        Flush();
        texture_ = texture;
    }
}

int Painter::Add(PixelPoint p, Rgba8 color, PixelPoint uv)
{
    vertices_.push_back({p.x, p.y, color, uv.x, uv.y});
    return static_cast<int>(vertices_.size()) - 1;
}

void Painter::Triangle(int a, int b, int c)
{
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void Painter::Flush()
{
    if (!indices_.empty())
        renderer_.DrawTriangles(texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                                static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void Painter::FillPolygon(std::span<const PixelPoint> points, Rgba8 color, const Texture* texture,
                          std::span<const PixelPoint> uvs)
{
    const std::size_t n = points.size();
    if (n < 3 || color.a == 0)
        return;
    // A set clip rules this shortcut out, because the shape would then hide only part of the
    // target.
    if (!texture && color.a == 255 && !clip_ && CoversArea(points, renderer_.TargetWidth(), renderer_.TargetHeight())) {
        // An opaque fill of the whole target hides everything before it: a clear draws the same, far cheaper.
        vertices_.clear();
        indices_.clear();
        renderer_.Clear(color);
        return;
    }
    // Must precede taking `base`: a flush empties the vertex list and would leave the indices
    // pointing at the wrong vertices.
    Use(texture);
    // If the number of uvs differs from the number of points, they are ignored and each point gets
    // (0, 0).
    const bool textured = texture && uvs.size() == n;
    // Normals point outwards whichever way the outline turns.
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const PixelPoint a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const float side = area > 0 ? -1.0f : 1.0f;
    scratch_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PixelPoint nm = Normal(points[i], points[(i + 1) % n]);
        scratch_[i] = {nm.x * side, nm.y * side};
    }
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Entry i is the edge leaving corner i, so the corner joins edges i - 1 and i. Adding n
        // first lets corner 0 wrap to the last edge.
        const PixelPoint m = Miter(scratch_[(i + n - 1) % n], scratch_[i]);
        const PixelPoint uv = textured ? uvs[i] : PixelPoint{};
        const float h = kFringe * 0.5f;
        Add({points[i].x - m.x * h, points[i].y - m.y * h}, color, uv);
        Add({points[i].x + m.x * h, points[i].y + m.y * h}, Transparent(color), uv);
    }
    FillInterior(points, base);
    for (std::size_t i = 0; i < n; ++i) {
        // Corner i owns vertices base + 2i and base + 2i + 1. With three corners and base 10, the
        // last edge joins 14 and 15 back to 10 and 11.
        const int a = base + static_cast<int>(i) * 2, b = base + static_cast<int>((i + 1) % n) * 2;
        Triangle(a, b, b + 1);
        Triangle(a, b + 1, a + 1);
    }
}

// Convex outlines are cut by repeatedly clipping every second corner as an ear: short diagonals
// and few long slivers, so less work at triangle edges for the rasteriser. Others fan from the
// first point.
void Painter::FillInterior(std::span<const PixelPoint> points, int base)
{
    const int n = static_cast<int>(points.size());
    auto vertex = [base](int i) { return base + i * 2; };
    if (!IsConvex(points)) {
        for (int i = 2; i < n; ++i)
            Triangle(vertex(0), vertex(i - 1), vertex(i));
        return;
    }
    ring_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        ring_[static_cast<std::size_t>(i)] = vertex(i);
    while (ring_.size() > 3) {
        const std::size_t m = ring_.size();
        kept_.clear();
        std::size_t k = 0;
        for (; k + 1 < m; k += 2) {
            // Six corners give (0,1,2), (2,3,4) and (4,5,0), leaving 0, 2, 4 for the final
            // triangle. Four corners give two triangles and leave only two, so nothing remains to
            // fill.
            Triangle(ring_[k], ring_[k + 1], ring_[(k + 2) % m]);
            kept_.push_back(ring_[k]);
        }
        if (k < m)
            kept_.push_back(ring_[k]);  // an odd count keeps the last corner
        // Swapping lets both lists keep their memory for the next round.
        ring_.swap(kept_);
    }
    if (ring_.size() == 3)
        Triangle(ring_[0], ring_[1], ring_[2]);
}

void Painter::DrawPolyline(std::span<const PixelPoint> points, float width, Rgba8 color, bool closed)
{
    const std::size_t n = points.size();
    if (n < 2 || color.a == 0 || width <= 0)
        return;
    Use(nullptr);
    // Four points make three segments when open and four when closed, the last running back to the
    // start.
    const std::size_t segments = closed ? n : n - 1;
    scratch_.resize(segments);
    for (std::size_t i = 0; i < segments; ++i)
        scratch_[i] = Normal(points[i], points[(i + 1) % n]);
    // Lines thinner than the soft edge fade instead of shrinking.
    Rgba8 core = color;
    // Width 0.5 with alpha 200 gives a core alpha of 100.
    if (width < kFringe)
        core.a = static_cast<std::uint8_t>(color.a * width / kFringe);
    const float inner = std::max(width - kFringe, 0.0f) * 0.5f;
    // Width 3 gives inner 1 and outer 2, so the middle of the fade falls at 1.5, half the width.
    const float outer = inner + kFringe;
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < n; ++i) {
        PixelPoint m;
        // A closed line has a join at each point; an open one uses the single neighbouring normal
        // at its ends, which makes them flat.
        if (closed)
            m = Miter(scratch_[(i + segments - 1) % segments], scratch_[i % segments]);
        else if (i == 0)
            m = scratch_[0];
        else if (i == n - 1)
            m = scratch_[segments - 1];
        else
            m = Miter(scratch_[i - 1], scratch_[i]);
        const PixelPoint p = points[i];
        // Four vertices lie across the line at each point, in the order the index loop below
        // relies on: clear, core, core, clear.
        Add({p.x + m.x * outer, p.y + m.y * outer}, Transparent(color));
        Add({p.x + m.x * inner, p.y + m.y * inner}, core);
        Add({p.x - m.x * inner, p.y - m.y * inner}, core);
        Add({p.x - m.x * outer, p.y - m.y * outer}, Transparent(color));
    }
    for (std::size_t i = 0; i < segments; ++i) {
        const int a = base + static_cast<int>(i) * 4, b = base + static_cast<int>((i + 1) % n) * 4;
        // The three strips between neighbouring points are fade, core and fade. Up to width 1 the
        // core strip has no area.
        for (int k = 0; k < 3; ++k) {
            Triangle(a + k, b + k, b + k + 1);
            Triangle(a + k, b + k + 1, a + k + 1);
        }
    }
}

void Painter::DrawQuad(const PixelPoint corners[4], PixelPoint uvMin, PixelPoint uvMax, Rgba8 color,
                       const Texture* texture)
{
    if (color.a == 0)
        return;
    Use(texture);
    // The other two corners mix uvMin and uvMax, so swapping the two values on one axis flips the
    // picture along it.
    const int a = Add(corners[0], color, {uvMin.x, uvMin.y});
    const int b = Add(corners[1], color, {uvMax.x, uvMin.y});
    const int c = Add(corners[2], color, {uvMax.x, uvMax.y});
    const int d = Add(corners[3], color, {uvMin.x, uvMax.y});
    Triangle(a, b, c);
    Triangle(a, c, d);
}

} // namespace engine
