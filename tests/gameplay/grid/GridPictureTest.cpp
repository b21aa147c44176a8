// The drawn grid: closed, hinted, open and complete cells look clearly different.
#include <cstdint>

#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/grid/GridTestWorld.h"
#include "TestPaths.h"

namespace Vantor::Words::testing {
namespace {

struct Rgb {
    int r, g, b;
    int Brightness() const { return (r + g + b) / 3; }
};

class GridPictureTest : public GridTest {};

TEST_F(GridPictureTest, ClosedHintedOpenAndCompleteCellsAreDrawnApart) {
    if (!world.UseOffscreenRenderer(1080, 1920)) GTEST_SKIP() << "no offscreen renderer here";
    auto* background = engine::GameObject::CreateUI("Background", canvas);
    background->GetRectTransform()->Stretch();
    background->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(86, 150, 190));
    background->GetTransform()->SetAsFirstSibling();
    auto* grid = Start(Plain({1000, 800}), MakeLevel({U"CAT", U"DOG", U"BIRD", U"FISH"}),
                       {{U"CAT", U"CAT"}, {U"DOG", U"D**"}});
    grid->HintLetterCell(U"BIRD", 0, nullptr, nullptr);
    world.Advance(1.0);  // the pops are over, the hint is at its half opacity

    const std::vector<std::uint8_t> pixels = world.GetRenderer().ReadPixelsRgb(nullptr);
    ASSERT_EQ(pixels.size(), 1080u * 1920u * 3u);
    engine::ImageFile::SavePngRgb(std::string(PELLOW_BINARY_DIR) + "/grid_cells.png", 1080, 1920, pixels);
    const auto at = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(1919 - y) * 1080 + static_cast<size_t>(x)) * 3;
        return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    // The darkest pixel inside a cell, and the tile's colour near its left edge.
    struct Look {
        int darkest = 255;
        Rgb tile{};
    };
    const auto look = [&](UILetterCell* cell) {
        const engine::Vector2 centre = engine::RectTransformUtility::ScreenCenter(cell->RectTransform());
        const float half = cell->RectTransform()->GetRect().width * 0.3f;
        Look result;
        for (int x = static_cast<int>(centre.x - half); x < centre.x + half; ++x)
            for (int y = static_cast<int>(centre.y - half); y < centre.y + half; ++y)
                result.darkest = std::min(result.darkest, at(x, y).Brightness());
        result.tile = at(static_cast<int>(centre.x - half * 1.4f), static_cast<int>(centre.y));
        return result;
    };
    const Look complete = look(grid->GetLetterCell(U"CAT", 1));
    const Look open = look(grid->GetLetterCell(U"DOG", 0));
    const Look hinted = look(grid->GetLetterCell(U"BIRD", 0));
    const Look closed = look(grid->GetLetterCell(U"FISH", 0));
    // Closed: a plain cream tile. Open: a dark letter on it. Hinted: a faint letter.
    EXPECT_GT(closed.tile.Brightness(), 200);
    EXPECT_GT(closed.darkest, 150);
    EXPECT_LT(open.darkest, 110);
    EXPECT_GT(hinted.darkest, open.darkest + 40);
    EXPECT_LT(hinted.darkest, closed.darkest - 20);
    // Complete: an orange tile.
    EXPECT_GT(complete.tile.r, 200);
    EXPECT_LT(complete.tile.b, 110);
    EXPECT_GT(closed.tile.b, 170);
}

}  // namespace
}  // namespace Vantor::Words::testing
