#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing; keeps the screen size and counts what it was asked to draw (tests, headless runs).
class NullRenderer : public Renderer
{
public:
    NullRenderer(int width, int height);

    const char* Name() const override { return "null"; }
    bool DrawsPixels() const override { return false; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    void Resize(int width, int height) override;
    void SetTarget(RenderTexture* target) override { SetTargetField(target); }
    void Clear(Rgba8) override {}
    void SetClip(const PixelRect*) override {}
    void DrawTriangles(const Texture*, const Vertex2D*, int, const int*, int indexCount) override;
    void Present() override {}
    // Black pixels of the target's size.
    std::vector<std::uint8_t> ReadPixelsRgb(RenderTexture* target) override;

protected:
    void OnTextureGone(std::uint64_t) override {}

private:
    int width_;
    int height_;
};

} // namespace engine
