#pragma once

#include "engine/render/RenderTypes.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Renderer;
class Texture;

// Turns shapes into triangles for a renderer, in target pixels: filled outlines with a one-pixel
// soft edge, thick polylines, textured quads. Consecutive shapes with the same texture and clip
// go to the renderer in one draw.
class Painter
{
public:
    explicit Painter(Renderer& renderer);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    Renderer& Target() { return renderer_; }

    // Drawing outside the rectangle is cut off; none lifts the limit.
    void SetClip(std::optional<PixelRect> clip);
    const std::optional<PixelRect>& Clip() const { return clip_; }

    // Fills a convex outline (or one star-shaped about its first point). With a texture, `uvs`
    // holds one texture coordinate per point.
    void FillPolygon(std::span<const PixelPoint> points, Rgba8 color, const Texture* texture = nullptr,
                     std::span<const PixelPoint> uvs = {});
    // A line through the points with the given width in pixels; mitred joins, flat ends.
    void DrawPolyline(std::span<const PixelPoint> points, float width, Rgba8 color, bool closed = false);
    // A textured quad: corners top-left, top-right, bottom-right, bottom-left; uv of the top-left and
    // bottom-right corners.
    void DrawQuad(const PixelPoint corners[4], PixelPoint uvMin, PixelPoint uvMax, Rgba8 color, const Texture* texture);

    // Sends what is pending to the renderer.
    void Flush();

private:
    void Use(const Texture* texture);
    int Add(PixelPoint p, Rgba8 color, PixelPoint uv = {});
    void Triangle(int a, int b, int c);
    // Triangles covering a filled outline whose points sit at every second vertex from `base`.
    void FillInterior(std::span<const PixelPoint> points, int base);

    Renderer& renderer_;
    std::optional<PixelRect> clip_;
    const Texture* texture_ = nullptr;
    std::vector<Vertex2D> vertices_;
    std::vector<int> indices_;
    std::vector<PixelPoint> scratch_;
    std::vector<int> ring_;
    std::vector<int> kept_;
};

} // namespace engine
