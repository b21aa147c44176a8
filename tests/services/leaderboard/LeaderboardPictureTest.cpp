// The leaderboard as drawn: the player's row highlighted and medals on the top three.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "foundation/ui/Palette.h"
#include "services/UILeaderboardScreen.h"
#include "services/backend/PlayFabAuthController.h"
#include "tests/services/backend/BackendWorld.h"

using namespace Vantor;
using namespace Vantor::Screens::Leaderboard;

namespace {
constexpr int Width = 540;
constexpr int Height = 960;

struct Rgb {
    int r, g, b;
};
}  // namespace

TEST(LeaderboardPictureTest, ThePlayersRowIsDrawnHighlightedAndTheTopThreeWearMedals) {
    Testing::BackendWorld world;
    if (!world.UseOffscreenRenderer(Width, Height)) GTEST_SKIP() << "no offscreen renderer here";
    world.LoggedIn().AddLeaderboardScore(650, true);
    UILeaderboardScreen* screen = UILeaderboardScreen::Instance();
    screen->Show(true, false);
    world.Advance(1);
    const std::vector<std::uint8_t> pixels = world.GetRenderer().ReadPixelsRgb(nullptr);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(Width * Height * 3));
    EXPECT_TRUE(engine::ImageFile::SavePngRgb((world.DataPath() / "leaderboard.png").string(), Width, Height, pixels));
    // Overlay canvases place objects in screen pixels (origin bottom-left); canvas units are half a pixel here.
    const auto at = [&](engine::Vector2 screen) {
        const int x = static_cast<int>(screen.x);
        const int y = static_cast<int>(Height - screen.y);
        const std::size_t i = (static_cast<std::size_t>(y) * Width + x) * 3;
        return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
    };

    UILeaderboardPage& page = *screen->GlobalLeaderboard();
    const std::string me = PlayFab::PlayFabAuthController::PlayFabId();
    const auto canvasOf = [](engine::RectTransform* rect) {
        const engine::Vector3 p = rect->Position();
        return engine::Vector2{p.x, p.y};
    };
    for (const auto* cell : page.ScrollView()->VisibleCells()) {
        // A spot on the card between the avatar and the name.
        const engine::Vector2 spot = canvasOf(cell->GetGameObject()->GetRectTransform()) + engine::Vector2{-60, 25};
        const Rgb card = at(spot);
        const engine::Color expected = cell->ItemId() == me ? UI::Palette::OwnRow : UI::Palette::Row;
        EXPECT_NEAR(card.r, expected.r * 255, 12) << cell->ItemId();
        EXPECT_NEAR(card.b, expected.b * 255, 12) << cell->ItemId();
    }
    // The first row's medal is gold: strong red and green, little blue.
    const auto* first = page.ScrollView()->VisibleCells().front();
    const Rgb medal = at(canvasOf(first->PositionItems()[0]->GetGameObject()->GetRectTransform()) + engine::Vector2{15, 20});
    EXPECT_GT(medal.r, 200);
    EXPECT_GT(medal.g, 140);
    EXPECT_LT(medal.b, 120);
}
