/*
 * Implements the drawing interface on SDL2 in three set-ups: a window, a target texture on an
 * accelerated renderer, and a surface with a software renderer. A factory prepares SDL and the
 * frame; after that, drawing goes to whatever BindTarget bound last. Textures are uploaded on
 * first use and cached by serial until OnTextureGone drops them. Offscreen, frame_ or surface_
 * stands in for the screen, and a resize replaces it together with any kept picture.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/core/ChangeTracker.h"
#include "engine/render/RenderTexture.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace engine {

namespace {
std::string& ErrorText()
{
    static std::string text;
    return text;
}

// The info starts zeroed, so a failed query leaves a null name and gives "?" after the prefix.
std::string RendererName(SDL_Renderer* renderer, const char* prefix)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return std::string(prefix) + (info.name ? info.name : "?");
}

} // namespace

const std::string& SdlRenderer::LastError() { return ErrorText(); }

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ErrorText() = SDL_GetError();
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    // Set right after the init succeeds, so that an early return below still makes the destructor
    // balance it with SDL_QuitSubSystem.
    self->ownsVideo_ = true;
    // SDL reads this hint when a texture is created, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    self->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE);
    if (self->window_)
        self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!self->renderer_) {
        // Copied before self is destroyed on return, since the clean-up calls SDL again and could
        // replace the message.
        ErrorText() = SDL_GetError();
        return nullptr;
    }
    // The real output size is asked for, as the window may not get exactly the requested one.
    SDL_GetRendererOutputSize(self->renderer_, &self->width_, &self->height_);
    self->name_ = RendererName(self->renderer_, "sdl-window/");
    SDL_SetRenderDrawBlendMode(self->renderer_, SDL_BLENDMODE_BLEND);
    return self;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height)
{
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    self->offscreen_ = true;
    self->width_ = width;
    self->height_ = height;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        self->ownsVideo_ = true;
        // The window exists only to carry a renderer. Its 16x16 size has no effect on the picture,
        // which is drawn into frame_ at width_ by height_.
        self->window_ = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        if (self->window_)
            self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (self->renderer_ && self->CreateFrame()) {
            self->name_ = RendererName(self->renderer_, "sdl-offscreen/");
            // The test is a substring match, so it also covers SDL's "opengles" backends. With
            // other backends glFlush_ stays null and Present skips it.
            if (self->name_.find("opengl") != std::string::npos)
                self->glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
        } else {
            // Clears away the failed accelerated attempt. The pointers must become null:
            // CreateFrame picks the software path by a null renderer_, and the destructor would
            // otherwise free them twice.
            if (self->renderer_)
                SDL_DestroyRenderer(self->renderer_);
            if (self->window_)
                SDL_DestroyWindow(self->window_);
            self->renderer_ = nullptr;
            self->window_ = nullptr;
        }
    }
    // Also reached when the video subsystem did not start, because a software renderer on a
    // surface needs no window.
    if (!self->renderer_ && !self->CreateFrame()) {
        ErrorText() = SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(self->renderer_, SDL_BLENDMODE_BLEND);
    return self;
}

// The offscreen frame: a target texture on an accelerated renderer, or a surface with a software
// renderer on it.
bool SdlRenderer::CreateFrame()
{
    // The kept copy has the old size, and kept_ belongs to a renderer that may be replaced below.
    DropKept();
    // surface_ tells the two set-ups apart. After the software path has run once, renderer_ is set
    // too, so testing it alone would send a later resize down the texture path.
    if (renderer_ && !surface_) {
        if (frame_)
            SDL_DestroyTexture(frame_);
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!frame_)
            return false;
        // Only ever copied whole (KeepPicture).
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        return SDL_SetRenderTarget(renderer_, frame_) == 0;
    }
    // These textures belong to the renderer about to be destroyed, so they go first. Emptying the
    // map makes Upload create them again on the new renderer.
    for (auto& [serial, up] : uploaded_)
        SDL_DestroyTexture(up.texture);
    uploaded_.clear();
    // The software renderer draws into the surface, so it must go before the surface does.
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_)
        return false;
    name_ = "sdl-offscreen/software";
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

SdlRenderer::~SdlRenderer()
{
    // The order matters: textures before the renderer that owns them, the renderer before the
    // surface or window it draws into, and the video subsystem last.
    DropKept();
    for (auto& [serial, up] : uploaded_)
        SDL_DestroyTexture(up.texture);
    if (frame_)
        SDL_DestroyTexture(frame_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (ownsVideo_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::Resize(int width, int height)
{
    // A size without area is ignored, and the present frame stays in use.
    if (width <= 0 || height <= 0)
        return;
    // The picture is lost or no longer fits: the next frame draws again.
    ChangeTracker::MarkVisible();
    // SDL has already resized the window, so the arguments are not stored; the renderer is asked
    // for its output size instead.
    if (!offscreen_) {
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        return;
    }
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    CreateFrame();
    // CreateFrame leaves the new frame bound, so a render texture that was the target has to be
    // bound again.
    BindTarget(Target());
}

// Switches SDL's target without touching target_, which lets ReadPixelsRgb redirect for a moment.
// For a window or a surface frame_ is null, which SDL takes as the renderer's own default target.
void SdlRenderer::BindTarget(RenderTexture* target)
{
    if (target)
        SDL_SetRenderTarget(renderer_, Upload(*target));
    else
        SDL_SetRenderTarget(renderer_, frame_);
}

void SdlRenderer::SetTarget(RenderTexture* target)
{
    // Recorded as well as bound, since TargetWidth, KeepPicture and ReadPixelsRgb rely on the
    // recorded target.
    SetTargetField(target);
    BindTarget(target);
}

void SdlRenderer::Clear(Rgba8 color)
{
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
    // The factories set blending only once, so it has to be back on for later drawing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::SetClip(const PixelRect* clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // A negative size becomes 0, so an empty rectangle still clips; only null lifts the limit.
    const SDL_Rect rect{clip->x, clip->y, std::max(clip->w, 0), std::max(clip->h, 0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture)
{
    // Indexing adds an empty entry for an unknown serial, and the null texture in it triggers
    // creation below.
    Uploaded& up = uploaded_[texture.Serial()];
    // A render texture gets its content by being drawn into, so its version and pixels are not
    // consulted. Uploading pixels here would overwrite the drawing.
    if (texture.IsRenderTarget()) {
        if (!up.texture) {
            up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           texture.Width(), texture.Height());
            SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        }
        return up.texture;
    }
    // An equal version means that the pixels sent last still hold, so a draw costs no upload.
    if (up.texture && up.version == texture.Version())
        return up.texture;
    // A newer version reuses the existing SDL texture. This relies on a texture keeping its size
    // for as long as it keeps its serial.
    if (!up.texture) {
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                       texture.Height());
        if (!up.texture)
            return nullptr;
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
    }
    // The last argument is the bytes per row at four bytes a pixel: a width of 100 gives 400.
    SDL_UpdateTexture(up.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
    up.version = texture.Version();
    return up.texture;
}

void SdlRenderer::DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount, const int* indices,
                                int indexCount)
{
    // An empty draw is not counted in the statistics either.
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    // SDL reads position, colour and texture coordinate straight from the vertex array through
    // offsets and a shared stride. The 20 bytes are 8 for x and y, 4 for the colour and 8 for u
    // and v; padding or a new field has to be checked against the call below.
    static_assert(sizeof(Vertex2D) == 20, "vertex layout");
    const auto* base = reinterpret_cast<const char*>(vertices);
    SDL_RenderGeometryRaw(renderer_, sdlTexture, reinterpret_cast<const float*>(base), sizeof(Vertex2D),
                          reinterpret_cast<const SDL_Color*>(base + offsetof(Vertex2D, color)), sizeof(Vertex2D),
                          reinterpret_cast<const float*>(base + offsetof(Vertex2D, u)), sizeof(Vertex2D), vertexCount,
                          indices, indexCount, sizeof(int));
    CountDraw(indexCount);
}

void SdlRenderer::DropKept()
{
    // Each pointer is set to null after its release, so repeated calls do no harm.
    if (kept_)
        SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    if (keptSurface_)
        SDL_FreeSurface(keptSurface_);
    keptSurface_ = nullptr;
}

// Plain pixel copies of the whole frame, no blending or scaling: a surface's bytes, or a texture
// drawn whole onto the other.
bool SdlRenderer::KeepPicture()
{
    // Only the screen's picture can be kept, not that of a render texture.
    if (Target())
        return false;
    if (surface_) {
        // SDL queues draw calls; without the flush the surface's bytes would lack the latest ones.
        SDL_RenderFlush(renderer_);
        if (!keptSurface_)
            keptSurface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        // With equal pitches one memcpy of pitch times height covers all rows, padding included.
        if (!keptSurface_ || keptSurface_->pitch != surface_->pitch)
            return false;
        std::memcpy(keptSurface_->pixels, surface_->pixels, static_cast<std::size_t>(surface_->pitch) * height_);
        return true;
    }
    // A window has neither surface_ nor frame_, so this backend keeps no picture of it.
    if (!frame_)
        return false;
    if (!kept_) {
        kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!kept_)
            return false;
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    }
    // The copy needs kept_ as the target for a moment; frame_ is bound again whether or not it
    // worked.
    const bool copied =
        SDL_SetRenderTarget(renderer_, kept_) == 0 && SDL_RenderCopy(renderer_, frame_, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, frame_);
    // After a failed copy the content of kept_ cannot be relied on. Dropping it makes
    // RestorePicture return false.
    if (!copied)
        DropKept();
    return copied;
}

bool SdlRenderer::RestorePicture()
{
    if (Target())
        return false;
    if (surface_) {
        if (!keptSurface_ || keptSurface_->pitch != surface_->pitch)
            return false;
        // Queued draws must land before the bytes are replaced, or they would later appear on top
        // of the restored picture.
        SDL_RenderFlush(renderer_);
        std::memcpy(surface_->pixels, keptSurface_->pixels, static_cast<std::size_t>(surface_->pitch) * height_);
        return true;
    }
    if (!kept_ || !frame_)
        return false;
    // A leftover clip would restore only part of the frame. It stays lifted afterwards, so callers
    // set theirs again.
    SDL_RenderSetClipRect(renderer_, nullptr);
    return SDL_RenderCopy(renderer_, kept_, nullptr, nullptr) == 0;
}

void SdlRenderer::Present()
{
    if (!offscreen_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_RenderFlush(renderer_);
    // No buffer swap ends an offscreen frame: a GL driver is told to get on with it, or the
    // frames and the textures they used pile up.
    if (glFlush_)
        glFlush_();
}

void SdlRenderer::Finish()
{
    // Reading a pixel back makes the driver finish the frame.
    std::uint8_t pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

std::vector<std::uint8_t> SdlRenderer::ReadPixelsRgb(RenderTexture* target)
{
    const int w = target ? target->Width() : width_;
    const int h = target ? target->Height() : height_;
    // Three bytes per pixel without row padding: 100 by 50 gives 15000. The zero fill means that a
    // failed read returns black rather than random bytes.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3, 0);
    RenderTexture* previous = Target();
    // Bound without SetTarget, so that Target() still names the caller's target and the line after
    // the read can put it back.
    BindTarget(target);
    SDL_RenderFlush(renderer_);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3);
    BindTarget(previous);
    return rgb;
}

void SdlRenderer::OnTextureGone(std::uint64_t serial)
{
    // Every live renderer is told about a texture that goes, including those that never uploaded
    // it.
    auto it = uploaded_.find(serial);
    if (it == uploaded_.end())
        return;
    SDL_DestroyTexture(it->second.texture);
    uploaded_.erase(it);
}

} // namespace engine
