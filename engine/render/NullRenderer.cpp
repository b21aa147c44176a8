/*
 * Stands in for a drawing renderer: tracks a screen size, passes index counts to CountDraw and
 * answers pixel reads with zeros.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/RenderTexture.h"

namespace engine {

NullRenderer::NullRenderer(int width, int height) : width_(width), height_(height) {}

void NullRenderer::Resize(int width, int height)
{
    width_ = width;
    height_ = height;
}

void NullRenderer::DrawTriangles(const Texture*, const Vertex2D*, int, const int*, int indexCount)
{
    CountDraw(indexCount);
}

std::vector<std::uint8_t> NullRenderer::ReadPixelsRgb(RenderTexture* target)
{
    // The target's size wins over the screen's: 4 x 2 gives 24 bytes.
    const int w = target ? target->Width() : width_;
    const int h = target ? target->Height() : height_;
    return std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3, 0);
}

} // namespace engine
