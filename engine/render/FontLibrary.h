#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// The game's typeface (DejaVu Sans) at any pixel size, through SDL2_ttf: metrics for layout and
// white-on-transparent pictures of text runs for drawing.
class FontLibrary
{
public:
    static FontLibrary& Instance();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // False when the font files cannot be read (text then measures as empty).
    bool Available();

    // Advance width of a run of UTF-8 text.
    int MeasureWidth(FontStyle style, int pixelSize, std::string_view utf8);
    // Distance between baselines of consecutive lines, and the part above the baseline.
    int LineHeight(FontStyle style, int pixelSize);
    int Ascent(FontStyle style, int pixelSize);
    // The run drawn in white with its coverage in alpha; null for empty text or without fonts.
    std::unique_ptr<Texture> Rasterize(FontStyle style, int pixelSize, std::string_view utf8);

private:
    FontLibrary();
    TTF_Font* Font(FontStyle style, int pixelSize);

    bool initialised_ = false;
    std::vector<std::vector<unsigned char>> files_;  // file bytes by style
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::string scratch_;
};

} // namespace engine
