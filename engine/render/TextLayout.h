#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// What to lay out: the text, its look and the box (layout units, one unit = one pixel of font size).
struct TextSettings
{
    std::string text;
    bool richText = true;  // <b>, <i>, <color=#RRGGBB[AA]> or <color=name>, <size=N>
    int fontSize = 14;
    FontStyle style = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // wrap lines between words at the box width; a word is never broken
    bool truncate = false;  // drop lines below the box
    bool bestFit = false;   // the largest size in [minSize, maxSize] whose lines fit the box both ways
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1.0f;
    float width = 0;
    float height = 0;
};

// One piece of a line in one style; x and top are offsets from the box's upper-left corner.
struct TextRun
{
    std::string text;
    FontStyle style = FontStyle::Regular;
    int size = 14;
    std::optional<Rgba8> color;  // from a colour tag; otherwise the text's colour
    float x = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct TextLayoutResult
{
    std::vector<TextRun> runs;
    int fontSize = 0;           // the size used (best fit may change it)
    float contentWidth = 0;     // the widest line
    float contentHeight = 0;    // all lines
};

// Lays out a text: rich-text tags, wrapping, alignment, best fit.
class TextLayout
{
public:
    static TextLayoutResult Build(const TextSettings& settings);
    // The width the text needs on one line per paragraph, and the height it needs at a width.
    static float PreferredWidth(const TextSettings& settings);
    static float PreferredHeight(const TextSettings& settings);
};

} // namespace engine
