#pragma once

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// An image in memory (RGBA, 8 bits a channel, rows top to bottom). Renderers upload it on first
// draw and again whenever its pixels change.
class Texture
{
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    // Reads a PNG (or any format SDL2_image knows); null when the file cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A copy of an SDL surface in any pixel format; null when it cannot be converted.
    static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A single opaque colour, handy for tests and placeholders.
    static std::shared_ptr<Texture> Solid(int width, int height, Rgba8 color);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return rgba_; }
    Rgba8 PixelAt(int x, int y) const;
    void SetPixels(std::vector<std::uint8_t> rgba);

    // Identity for the renderers' upload caches, unique for the process.
    std::uint64_t Serial() const { return serial_; }
    // Grows whenever the pixels change.
    std::uint32_t Version() const { return version_; }
    virtual bool IsRenderTarget() const { return false; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    Texture(int width, int height);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t serial_;
    std::uint32_t version_ = 1;
    std::string name_;
};

} // namespace engine
