// A screenshot of a popup with a countdown over a screen, with a toast.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "GalleryScenePrefab.h"
#include "engine/core/Clock.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"

using namespace Vantor;
using namespace Vantor::Testing;

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

struct Rgb {
    int r, g, b;
};

class GalleryScreenshotTest : public ::testing::Test {
protected:
    Rgb At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * Width + x) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Pixels of a screen rectangle that are far from `base`.
    int Differing(int x0, int y0, int x1, int y1, Rgb base) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = At(x, y);
                n += std::abs(p.r - base.r) + std::abs(p.g - base.g) + std::abs(p.b - base.b) > 150;
            }
        return n;
    }

    Testing::UiWorld world;
    std::vector<std::uint8_t> pixels;
};

}  // namespace

TEST_F(GalleryScreenshotTest, APopupWithACountdownOverAScreenAndAToastShowInTheScreenshot) {
    if (!world.UseOffscreenRenderer(Width, Height)) GTEST_SKIP() << "no offscreen renderer here";
    GalleryScene scene = GalleryScene::Build();
    scene.screen->Show();
    scene.popup->Show(true, false);
    scene.countdown->StartTimer(engine::Clock::Now().AddMinutes(5), false);
    scene.toastWrapper->Show("Level is locked");
    world.Advance(0.7);

    ASSERT_EQ(scene.popup->ScreenState(), UI::EScreenState::OPEN);
    EXPECT_EQ(scene.countdownText->GetText(), "00:04:59");
    pixels = world.GetRenderer().ReadPixelsRgb(nullptr);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(Width * Height * 3));
    const auto file = world.DataPath() / "gallery.png";
    EXPECT_TRUE(engine::ImageFile::SavePngRgb(file.string(), Width, Height, pixels));

    // The screen's blue shows through the 0.8 backdrop in a corner.
    const Rgb corner = At(8, 8);
    EXPECT_GT(corner.b, corner.r + 8);
    EXPECT_LT(corner.b, 70);
    // The popup panel is white around its centre (700x500 canvas units = 350x250 px).
    const Rgb panel = At(Width / 2 - 150, Height / 2 - 60);
    EXPECT_GT(panel.r, 230);
    EXPECT_GT(panel.b, 230);
    // The countdown's digits darken the panel under its label.
    EXPECT_GT(Differing(Width / 2 - 150, Height / 2 + 20, Width / 2 + 150, Height / 2 + 80, panel), 50);
    // The toast's grey strip sits 150 px below the centre, above the backdrop, with its text.
    const Rgb toast = At(Width / 2 - 200, Height / 2 + 150);
    EXPECT_GT(toast.r, 25);
    EXPECT_LT(std::abs(toast.r - toast.g), 12);
    EXPECT_GT(Differing(Width / 2 - 150, Height / 2 + 130, Width / 2 + 150, Height / 2 + 170, toast), 30);
}
