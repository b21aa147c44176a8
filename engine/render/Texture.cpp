/*
 * Keeps RGBA pixels in memory and builds them from a file, an SDL surface or a single colour. The
 * factories pass a finished byte buffer to the public constructor, which fits it to width * height
 * * 4 bytes. Construction takes a fresh serial and destruction reports that serial to the
 * renderers, while SetPixels raises the version under the same serial.
 */
#include "engine/render/Texture.h"

#include "engine/core/ChangeTracker.h"
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include <atomic>

namespace engine {

namespace {
std::uint64_t NextSerial()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)), serial_(NextSerial())
{
    // A short buffer is padded with transparent black and a long one is cut, so PixelAt's index
    // stays inside it.
    rgba_.resize(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

// Leaves the pixel buffer empty; PixelAt then answers transparent black for any position.
Texture::Texture(int width, int height) : width_(width), height_(height), serial_(NextSerial()) {}

Texture::~Texture() { Renderer::NotifyTextureGone(serial_); }

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface)
{
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba)
        return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are copied one by one because a surface's pitch can be larger than width * 4, while the
    // texture's rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(src + y * rgba->pitch, rgba->w * 4, pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4);
    auto texture = std::make_unique<Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // FromSurface turns a failed load (null) into a null texture. It copies the pixels and does
    // not take ownership, so the loaded surface is freed here.
    std::shared_ptr<Texture> texture = FromSurface(loaded);
    if (loaded)
        SDL_FreeSurface(loaded);
    if (texture)
        texture->SetName(path);
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Rgba8 color)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

Rgba8 Texture::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || rgba_.empty())
        return {0, 0, 0, 0};
    // In a texture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]};
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba)
{
    rgba_ = std::move(rgba);
    rgba_.resize(static_cast<std::size_t>(width_) * height_ * 4, 0);
    ++version_;
    ChangeTracker::MarkVisible();
}

} // namespace engine
