/*
 * Moves tightly packed RGB pixels between memory and image files, with an SDL surface as the
 * go-between in both directions.
 */
#include "engine/render/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

namespace engine {

bool ImageFile::SavePngRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb)
{
    // A 10 x 10 picture needs 300 bytes; a longer buffer is accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<std::size_t>(width) * height * 3)
        return false;
    // The surface borrows the vector's memory, and freeing it leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgb.data()), width, height,
                                                              24, width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface)
        return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

bool ImageFile::LoadPngRgb(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgb)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!converted)
        return false;
    // The outputs are first written here, so a failed load leaves them untouched.
    width = converted->w;
    height = converted->h;
    rgb.resize(static_cast<std::size_t>(width) * height * 3);
    const auto* src = static_cast<const std::uint8_t*>(converted->pixels);
    // Copied row by row because SDL may pad rows, making pitch larger than width * 3.
    for (int y = 0; y < height; ++y)
        std::copy_n(src + y * converted->pitch, width * 3, rgb.data() + static_cast<std::size_t>(y) * width * 3);
    SDL_FreeSurface(converted);
    return true;
}

} // namespace engine
