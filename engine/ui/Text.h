#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementSource.h"

#include <string>

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A UTF-8 label in its rect: size, style, colour, alignment, wrapping between words, best fit or
// shrinking to fit, and rich-text tags (<b>, <i>, <color=#RRGGBB>, <size=N>).
class Text : public Graphic, public LayoutElementSource
{
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return style_; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode HorizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value);
    int ResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int size);
    int ResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int size);
    // Keeps the font size while the text fits its rect and shrinks it (down to ResizeTextMinSize)
    // when it does not; best fit, when also on, takes precedence.
    bool ShrinkToFit() const { return shrink_; }
    void SetShrinkToFit(bool value);
    // The size the text is drawn at in its rect now.
    int DrawnFontSize() const { return Layout().fontSize; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool value);

    // The laid-out lines for the current rect (cached until something changes).
    const TextLayoutResult& Layout() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    bool LayoutActive() const override { return IsActiveAndEnabled(); }

    void Paint(UIPaintContext& context) override;

private:
    TextSettings Settings(float width, float height) const;
    void Changed()
    {
        layoutValid_ = false;
        preferredValid_ = false;
        SetLayoutDirty();
    }

    std::string text_;
    int fontSize_ = 40;
    FontStyle style_ = FontStyle::Regular;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    bool shrink_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;

    mutable TextLayoutResult layout_;
    mutable bool layoutValid_ = false;
    mutable float layoutWidth_ = -1, layoutHeight_ = -1;
    mutable bool preferredValid_ = false;
    mutable float preferredWidth_ = 0, preferredHeight_ = 0, preferredAtWidth_ = -1;
};

} // namespace engine
