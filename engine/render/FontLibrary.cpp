/*
 * Reads four font faces into memory once, then opens sized fonts from those bytes on demand and
 * caches them by style and pixel size. Measuring, line metrics and rasterising all start from the
 * same cached lookup, and each has its own fallback when no font comes back. The cache and scratch
 * string are shared and unlocked, so calls must not overlap between threads.
 */
#include "engine/render/FontLibrary.h"

#include "engine/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "engine/platform/BuildPaths.h"

namespace engine {

namespace {
// The order must match FontStyle, whose values index the loaded files.
constexpr const char* kFileNames[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                      "DejaVuSans-BoldOblique.ttf"};

std::vector<unsigned char> ReadFontFile(const char* name)
{
    const std::filesystem::path candidates[] = {std::filesystem::path(PELLOW_ASSETS_DIR) / "Fonts" / name,
                                                std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name};
    // Read in one go: the four faces are some 2 MB, read at start-up.
    for (const auto& path : candidates) {
        // Opened at the end so that tellg gives the file's size.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in)
            continue;
        const std::streamsize size = in.tellg();
        std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max<std::streamsize>(size, 0)));
        in.seekg(0);
        // An empty file or a short read moves on to the next folder.
        if (size > 0 && in.read(reinterpret_cast<char*>(bytes.data()), size))
            return bytes;
    }
    return {};
}
} // namespace

FontLibrary& FontLibrary::Instance()
{
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
{
    initialised_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    for (const char* name : kFileNames)
        files_.push_back(ReadFontFile(name));
    // A missing style falls back to the regular face.
    for (auto& file : files_)
        if (file.empty())
            file = files_[0];
}

FontLibrary::~FontLibrary()
{
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    // TTF_Quit is left to process exit: other owners may still use SDL_ttf.
}

bool FontLibrary::Available() { return initialised_ && !files_[0].empty(); }

TTF_Font* FontLibrary::Font(FontStyle style, int pixelSize)
{
    if (!Available())
        return nullptr;
    // Clamped before the key is made, so sizes 0 and -3 both share the entry for 1.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const auto key = std::make_pair(static_cast<int>(style), pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    const auto& bytes = files_[static_cast<std::size_t>(style)];
    // SDL reads these bytes in place without copying them, so files_ must stay unchanged while a
    // font is open.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_ttf, which closes it.
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so it is not tried again.
    fonts_[key] = font;
    return font;
}

int FontLibrary::MeasureWidth(FontStyle style, int pixelSize, std::string_view utf8)
{
    TTF_Font* font = Font(style, pixelSize);
    if (!font || utf8.empty())
        return 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise; the member's memory
    // is reused between calls.
    scratch_.assign(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
    return w;
}

int FontLibrary::LineHeight(FontStyle style, int pixelSize)
{
    TTF_Font* font = Font(style, pixelSize);
    // Without a font the requested size stands in, so layout can still space its lines.
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int FontLibrary::Ascent(FontStyle style, int pixelSize)
{
    TTF_Font* font = Font(style, pixelSize);
    return font ? TTF_FontAscent(font) : pixelSize;
}

std::unique_ptr<Texture> FontLibrary::Rasterize(FontStyle style, int pixelSize, std::string_view utf8)
{
    TTF_Font* font = Font(style, pixelSize);
    if (!font || utf8.empty())
        return nullptr;
    scratch_.assign(utf8);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn)
        return nullptr;
    auto texture = Texture::FromSurface(drawn);
    // The surface is still owned here and is freed whether or not a texture was made.
    SDL_FreeSurface(drawn);
    return texture;
}

} // namespace engine
