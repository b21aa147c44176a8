#pragma once

#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// Draws with SDL2's renderer into a window, or into an offscreen frame that can be read back.
class SdlRenderer : public Renderer
{
public:
    // A resizable window of the given size; null (with the reason in LastError) when SDL fails.
    static std::unique_ptr<SdlRenderer> CreateWindowed(const std::string& title, int width, int height);
    // An offscreen frame: a hidden window's accelerated renderer when the video driver allows it,
    // else SDL's software renderer on a surface.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    static const std::string& LastError();

    ~SdlRenderer() override;

    const char* Name() const override { return name_.c_str(); }
    bool DrawsPixels() const override { return true; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    void Resize(int width, int height) override;
    void SetTarget(RenderTexture* target) override;
    void Clear(Rgba8 color) override;
    void SetClip(const PixelRect* clip) override;
    void DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    bool KeepPicture() override;
    bool RestorePicture() override;
    void Present() override;
    void Finish() override;
    std::vector<std::uint8_t> ReadPixelsRgb(RenderTexture* target) override;

    SDL_Window* Window() const { return window_; }
    bool IsOffscreen() const { return offscreen_; }

protected:
    void OnTextureGone(std::uint64_t serial) override;

private:
    struct Uploaded
    {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
    };

    SdlRenderer() = default;
    bool CreateFrame();
    SDL_Texture* Upload(const Texture& texture);
    void BindTarget(RenderTexture* target);
    void DropKept();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // software fallback
    SDL_Texture* frame_ = nullptr;    // offscreen frame when accelerated
    SDL_Texture* kept_ = nullptr;     // a copy of the frame (KeepPicture)
    SDL_Surface* keptSurface_ = nullptr;
    bool offscreen_ = false;
    bool ownsVideo_ = false;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::unordered_map<std::uint64_t, Uploaded> uploaded_;
    void (*glFlush_)() = nullptr; // an offscreen frame on a GL renderer
};

} // namespace engine
