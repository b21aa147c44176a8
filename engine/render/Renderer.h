#pragma once

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture;
class RenderTexture;

// What the canvases draw through: triangles with a colour per vertex and an optional texture,
// an optional clip rectangle, into the screen or a render texture.
class Renderer
{
public:
    struct FrameStats
    {
        int drawCalls = 0;
        int triangles = 0;
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    // The renderer the engine draws with this frame (null before one is set).
    static Renderer* Current();
    static void SetCurrent(Renderer* renderer);

    virtual const char* Name() const = 0;
    // Unique for the process: a new renderer is never taken for one that drew before it.
    std::uint64_t Id() const { return id_; }
    // False for the null backend: callers skip work that only produces pixels (text rasterising).
    virtual bool DrawsPixels() const = 0;

    // The screen (window or offscreen frame) in pixels.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // Follows a resized window; an offscreen frame takes the new size.
    virtual void Resize(int width, int height) = 0;

    // Where drawing goes: a render texture, or the screen when null.
    virtual void SetTarget(RenderTexture* target) = 0;
    int TargetWidth() const;
    int TargetHeight() const;
    RenderTexture* Target() const { return target_; }

    virtual void Clear(Rgba8 color) = 0;
    // Limits drawing to a rectangle of the target; null lifts the limit.
    virtual void SetClip(const PixelRect* clip) = 0;
    // Draws indexed triangles; texture null draws vertex colours only.
    virtual void DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
    // Keeps a copy of the screen's picture as drawn so far (false when the backend cannot), and
    // puts it back on the screen in place of a clear (false when none is kept at this size).
    virtual bool KeepPicture() { return false; }
    virtual bool RestorePicture() { return false; }
    // Shows the frame (window) or finishes it (offscreen).
    virtual void Present() = 0;
    // Waits until everything drawn so far is in the target (timing).
    virtual void Finish() {}
    // RGB bytes of a render texture, or of the screen when null; rows top to bottom.
    virtual std::vector<std::uint8_t> ReadPixelsRgb(RenderTexture* target) = 0;

    const FrameStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

    // A texture is gone: renderers drop what they uploaded for it.
    static void NotifyTextureGone(std::uint64_t serial);

protected:
    virtual void OnTextureGone(std::uint64_t serial) = 0;
    void CountDraw(int indexCount);
    void SetTargetField(RenderTexture* target) { target_ = target; }

private:
    RenderTexture* target_ = nullptr;
    FrameStats stats_;
    std::uint64_t id_;
};

} // namespace engine
