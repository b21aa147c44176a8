/*
 * Lays text out into positioned runs. ParseSpans resolves the tags into spans of one style,
 * Builder measures their words and breaks them into lines, and Build places the lines in the box
 * by alignment. With best fit, ChooseSize repeats the first two steps at several sizes before the
 * final pass. Measurements come from FontLibrary, and positions count from the box's top left with
 * y growing downwards.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

// A stretch of text with its tags already resolved. An empty colour means that no colour tag
// applied to it.
struct Span
{
    std::string text;
    FontStyle style;
    int size;
    std::optional<Rgba8> color;
};

FontStyle Combine(bool bold, bool italic)
{
    if (bold)
        return italic ? FontStyle::BoldItalic : FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Regular;
}

std::optional<Rgba8> ParseColor(std::string value)
{
    static const std::pair<const char*, Rgba8> kNames[] = {
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},     {"red", {255, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},    {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 165, 0, 255}},  {"grey", {128, 128, 128, 255}}, {"gray", {128, 128, 128, 255}}};
    // Quotes are stripped first, so a quoted and an unquoted value give the same colour.
    if (!value.empty() && (value.front() == '"' || value.front() == '\'') && value.size() >= 2)
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, color] : kNames)
        if (value == name)
            return color;
    // The sizes are those of #RRGGBB and #RRGGBBAA, counting the hash.
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    // Checked beforehand because strtoul stops silently at a character that is no hex digit.
    for (std::size_t i = 1; i < value.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(value[i])))
            return std::nullopt;
    auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(std::strtoul(value.substr(at, 2).c_str(), nullptr, 16)); };
    // "#FF8000" gives 255, 128, 0 and, having no alpha part, 255 for the alpha.
    return Rgba8{byte(1), byte(3), byte(5), value.size() == 9 ? byte(7) : std::uint8_t{255}};
}

// Splits rich text into spans of one style; tags it does not know stay as text.
std::vector<Span> ParseSpans(const TextSettings& s, int baseSize)
{
    std::vector<Span> spans;
    // The base style is kept apart from the depth counters, so a closing tag cannot switch off a
    // style that came from the settings.
    bool bold = s.style == FontStyle::Bold || s.style == FontStyle::BoldItalic;
    bool italic = s.style == FontStyle::Italic || s.style == FontStyle::BoldItalic;
    int boldDepth = 0, italicDepth = 0;
    // Used as stacks: the innermost open tag wins, and closing it brings back the one around it.
    std::vector<int> sizes;
    std::vector<Rgba8> colors;
    std::string current;
    // Ends the current span with the styles in force so far. It must run before a tag changes
    // them, which is why each known tag goes through open(). Without text no span is made, so
    // "<b></b>" leaves nothing behind.
    auto flush = [&] {
        if (current.empty())
            return;
        spans.push_back({current, Combine(bold || boldDepth > 0, italic || italicDepth > 0),
                         sizes.empty() ? baseSize : sizes.back(),
                         colors.empty() ? std::nullopt : std::optional<Rgba8>(colors.back())});
        current.clear();
    };
    const std::string& t = s.text;
    for (std::size_t i = 0; i < t.size();) {
        if (s.richText && t[i] == '<') {
            const std::size_t close = t.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = t.substr(i + 1, close - i - 1);
                bool known = true;
                auto open = [&](auto&& apply) { flush(); apply(); };
                // A closing tag with nothing open counts as unknown and so stays visible in the
                // text.
                if (tag == "b") open([&] { ++boldDepth; });
                else if (tag == "/b" && boldDepth > 0) open([&] { --boldDepth; });
                else if (tag == "i") open([&] { ++italicDepth; });
                else if (tag == "/i" && italicDepth > 0) open([&] { --italicDepth; });
                else if (tag.rfind("size=", 0) == 0 && std::atoi(tag.c_str() + 5) > 0)
                    open([&] { sizes.push_back(std::atoi(tag.c_str() + 5)); });
                else if (tag == "/size" && !sizes.empty()) open([&] { sizes.pop_back(); });
                else if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6)))
                    open([&] { colors.push_back(*ParseColor(tag.substr(6))); });
                else if (tag == "/color" && !colors.empty()) open([&] { colors.pop_back(); });
                else known = false;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag only the '<' is taken as text and scanning goes on right behind it,
        // so a known tag further in is still found: "<x<b>" gives the text "<x" and then turns
        // bold on.
        current += t[i++];
    }
    flush();
    return spans;
}

// A word or a row of spaces from one span, never both and never with a newline. The span is an
// index into the builder's spans.
struct Piece
{
    std::size_t span;
    std::string text;
    float width;
    bool space;
};

// A height of 0 means that nothing has been placed yet; NewLine and Lines use this to give empty
// lines a height.
struct Line
{
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

// Breaks the spans into lines for one base size, so each size that is tried needs its own builder.
// It keeps a reference to the settings, which must outlive it.
class Builder
{
public:
    Builder(const TextSettings& s, int size) : s_(s), spans_(ParseSpans(s, size)) {}

    std::vector<Line> Lines()
    {
        // Starts with one line, so lines_.back() is valid even for empty text.
        lines_.assign(1, Line{});
        for (std::size_t si = 0; si < spans_.size(); ++si) {
            const std::string& text = spans_[si].text;
            std::size_t i = 0;
            while (i < text.size()) {
                if (text[i] == '\n') {
                    // A newline in the text is not a wrap, so spaces that follow it are kept as
                    // indentation.
                    NewLine(si, false);
                    ++i;
                    continue;
                }
                std::size_t j = i;
                const bool space = text[i] == ' ';
                // Collects characters of one kind: "a  b" becomes "a", two spaces and "b".
                while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space)
                    ++j;
                AddWord(si, text.substr(i, j - i), space);
                i = j;
            }
        }
        // Empty text, or text ending in a newline, leaves a last line without pieces. It still
        // takes up height, from the last span or, without spans, from the settings.
        if (lines_.back().height == 0)
            lines_.back().height = LineHeight(spans_.empty() ? nullptr : &spans_.back());
        for (Line& line : lines_)
            TrimTrailingSpace(line);
        return lines_;
    }

    const std::vector<Span>& Spans() const { return spans_; }

    float Measure(std::size_t span, const std::string& text) const
    {
        return static_cast<float>(FontLibrary::Instance().MeasureWidth(spans_[span].style, spans_[span].size, text));
    }

private:
    float LineHeight(const Span* span) const
    {
        const FontStyle style = span ? span->style : s_.style;
        const int size = span ? span->size : s_.fontSize;
        // The spacing is part of the line's height here; Build divides it out again to place the
        // runs.
        return FontLibrary::Instance().LineHeight(style, size) * s_.lineSpacing;
    }

    void NewLine(std::size_t span, bool wrapped)
    {
        // A blank line gets the height of the span that holds its newline.
        if (lines_.back().height == 0)
            lines_.back().height = LineHeight(&spans_[span]);
        lines_.emplace_back();
        wrapped_ = wrapped;
    }

    void Place(std::size_t span, std::string text, float width, bool space)
    {
        Line& line = lines_.back();
        line.pieces.push_back({span, std::move(text), width, space});
        line.width += width;
        // The tallest piece decides the height of a line with mixed sizes.
        line.height = std::max(line.height, LineHeight(&spans_[span]));
    }

    void AddWord(std::size_t span, const std::string& word, bool space)
    {
        const float width = Measure(span, word);
        if (space && wrapped_ && lines_.back().pieces.empty())
            return;  // spaces where a line wrapped are dropped
        // Spaces are placed even beyond the width, as trailing ones are trimmed later. The 0.01
        // absorbs rounding. In a box of width 100, a line at 60 and a word of 45 make 105, so the
        // word wraps.
        if (!s_.wrap || s_.width <= 0 || space || lines_.back().width + width <= s_.width + 0.01f) {
            Place(span, word, width, space);
            return;
        }
        // On an empty line there is nothing to wrap away from, and a new line would only leave a
        // blank one above the word.
        if (!lines_.back().pieces.empty()) {
            TrimTrailingSpace(lines_.back());
            NewLine(span, true);
        }
        // A word is never broken: one wider than the box stands alone on its line (best fit then
        // picks a size at which it fits).
        Place(span, word, width, false);
    }

    static void TrimTrailingSpace(Line& line)
    {
        // The width shrinks with the pieces, so centred and right-aligned lines are placed by
        // their visible text. The height stays as it was.
        while (!line.pieces.empty() && line.pieces.back().space) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
    }

    const TextSettings& s_;
    std::vector<Span> spans_;
    std::vector<Line> lines_;
    bool wrapped_ = false;
};

float TotalHeight(const std::vector<Line>& lines)
{
    float total = 0;
    for (const Line& line : lines)
        total += line.height;
    return total;
}

float MaxWidth(const std::vector<Line>& lines)
{
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

// Every line within the box's width (so no word sticks out) and all of them within its height; a
// side the box has not been given yet (0) does not count.
bool Fits(const TextSettings& s, const std::vector<Line>& lines)
{
    return (s.height <= 0 || TotalHeight(lines) <= s.height + 0.01f) && (s.width <= 0 || MaxWidth(lines) <= s.width + 0.01f);
}

int ChooseSize(const TextSettings& s)
{
    if (!s.bestFit)
        return s.fontSize;
    // Puts the limits in order: the smallest size is at least 1 and the largest at least the
    // smallest. The plain font size plays no part in the search.
    int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize);
    if (Fits(s, Builder(s, hi).Lines()))
        return hi;  // the usual case: the text fits at its full size
    // The largest size whose lines fit; the smallest when none does.
    --hi;
    // hi was just rejected, so the search starts one below it. If both limits were equal, hi is
    // now below lo, the loop is skipped and lo is returned. The halving assumes that text fitting
    // at one size also fits at smaller ones.
    while (lo < hi) {
        // Rounds up so that the range shrinks each time: with lo = 10 and hi = 11 it tries 11,
        // while rounding down would try 10 and leave lo unchanged for ever.
        const int mid = (lo + hi + 1) / 2;
        if (Fits(s, Builder(s, mid).Lines()))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

} // namespace

TextLayoutResult TextLayout::Build(const TextSettings& settings)
{
    TextLayoutResult result;
    result.fontSize = ChooseSize(settings);
    Builder builder(settings, result.fontSize);
    std::vector<Line> lines = builder.Lines();
    if (settings.truncate) {
        // Keeps whole lines from the top and stops at the first that does not fit, even if a later
        // one is shorter. The content size below then covers just the lines kept.
        float used = 0;
        std::size_t keep = 0;
        while (keep < lines.size() && used + lines[keep].height <= settings.height + 0.01f)
            used += lines[keep++].height;
        lines.resize(keep);
    }
    result.contentWidth = MaxWidth(lines);
    result.contentHeight = TotalHeight(lines);
    // Relies on the enum listing three columns per row, from the top left: a value of 5 means
    // column 2 (right) in row 1 (middle).
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    // With a height of 50 and content of 30 the top is 10 in the middle row and 20 in the bottom
    // one. Content taller than the box gives a negative top, so it sticks out above.
    float top = row == 0 ? 0 : row == 1 ? (settings.height - result.contentHeight) * 0.5f
                                         : settings.height - result.contentHeight;
    for (const Line& line : lines) {
        float x = column == 0 ? 0 : column == 1 ? (settings.width - line.width) * 0.5f : settings.width - line.width;
        // Neighbouring pieces of one span become one run.
        for (std::size_t i = 0; i < line.pieces.size();) {
            std::size_t j = i;
            std::string text;
            while (j < line.pieces.size() && line.pieces[j].span == line.pieces[i].span)
                text += line.pieces[j++].text;
            const Span& span = builder.Spans()[line.pieces[i].span];
            // The joined text is measured as a whole instead of adding up its pieces, so the next
            // run starts where this one really ends.
            const float width = builder.Measure(line.pieces[i].span, text);
            const float height = static_cast<float>(FontLibrary::Instance().LineHeight(span.style, span.size));
            // Runs of one line share its baseline.
            const float ascentGap = line.height / settings.lineSpacing - height;
            // Dividing out the spacing gives the tallest font height in the line, and shorter runs
            // move down by the difference. With heights of 40 and 20 and a spacing of 1.5,
            // line.height is 60; 60 / 1.5 - 20 moves the small run down by 20.
            result.runs.push_back({std::move(text), span.style, span.size, span.color, x, top + ascentGap, width, height});
            x += width;
            i = j;
        }
        // Lines without runs still move the position down, which keeps blank lines visible.
        top += line.height;
    }
    return result;
}

float TextLayout::PreferredWidth(const TextSettings& settings)
{
    TextSettings one = settings;
    // Without wrapping only newlines in the text split it, so the result is the widest of those
    // lines at the plain font size.
    one.wrap = false;
    one.bestFit = false;
    return MaxWidth(Builder(one, one.fontSize).Lines());
}

float TextLayout::PreferredHeight(const TextSettings& settings)
{
    // Wrapping and the width stay as given, so the width has to be settled before the height is
    // asked for.
    TextSettings fixed = settings;
    fixed.bestFit = false;
    return TotalHeight(Builder(fixed, fixed.fontSize).Lines());
}

} // namespace engine
