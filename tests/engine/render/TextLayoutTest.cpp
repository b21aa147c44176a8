// Text layout: lines break only between words, and best fit keeps every line inside its box.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// The text of each laid-out line (runs of one line share their top).
std::vector<std::string> Lines(const TextLayoutResult& result) {
    std::vector<std::string> lines;
    float top = -1;
    for (const TextRun& run : result.runs) {
        if (lines.empty() || run.top != top) lines.emplace_back();
        lines.back() += run.text;
        top = run.top;
    }
    return lines;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TextSettings Box(const std::string& text, float width, float height, int size, bool bestFit) {
    TextSettings s;
    s.text = text;
    s.fontSize = size;
    s.style = FontStyle::Bold;
    s.alignment = TextAnchor::MiddleCenter;
    s.bestFit = bestFit;
    s.minSize = 10;
    s.maxSize = size;
    s.width = width;
    s.height = height;
    return s;
}

}  // namespace

TEST(TextLayoutTest, WrappedAndBestFitTextBreaksOnlyBetweenWordsAndFitsItsBox) {
    if (!FontLibrary::Instance().Available()) GTEST_SKIP() << "no font";
    struct Case {
        std::string text;
        float width, height;
        int size;
        bool bestFit;
    };
    const Case cases[] = {
        {"Магазин", 200, 120, 60, true},                     // one word wider than the box shrinks whole
        {"Путешественник", 300, 80, 56, true},
        {"A 2-letter word is too short here", 600, 140, 52, true},  // wraps between words, then shrinks
        {"Получить награду за уровень", 420, 200, 60, true},
        {"Shop", 400, 120, 60, true},                         // fits as it is
        {"Магазин открыт", 200, 400, 60, false},              // no best fit: whole words, one a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextSettings settings = Box(c.text, c.width, c.height, c.size, c.bestFit);
        const TextLayoutResult result = TextLayout::Build(settings);
        // Every line is made of whole words of the text, in order.
        std::vector<std::string> words;
        for (const std::string& line : Lines(result))
            for (const std::string& w : Words(line)) words.push_back(w);
        EXPECT_EQ(words, Words(c.text));
        if (!c.bestFit) continue;
        EXPECT_LE(result.contentWidth, c.width + 0.01f);
        EXPECT_LE(result.contentHeight, c.height + 0.01f);
        // The largest size that fits: one size up does not.
        if (result.fontSize < c.size) {
            TextSettings bigger = settings;
            bigger.bestFit = false;
            bigger.fontSize = result.fontSize + 1;
            const TextLayoutResult over = TextLayout::Build(bigger);
            EXPECT_TRUE(over.contentWidth > c.width + 0.01f || over.contentHeight > c.height + 0.01f);
        } else {
            EXPECT_EQ(result.fontSize, c.size);
        }
    }
}

TEST(TextLayoutTest, BestFitKeepsItsLargestSizeWhileTheBoxHasNoSizeYet) {
    if (!FontLibrary::Instance().Available()) GTEST_SKIP() << "no font";
    EXPECT_EQ(TextLayout::Build(Box("Play", 0, 0, 60, true)).fontSize, 60);
    // Nothing fits a box far too small: the smallest size, the word still whole.
    const TextLayoutResult tiny = TextLayout::Build(Box("Путешественник", 20, 10, 60, true));
    EXPECT_EQ(tiny.fontSize, 10);
    EXPECT_EQ(Lines(tiny), (std::vector<std::string>{"Путешественник"}));
}
