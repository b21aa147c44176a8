// The wheel as drawn: a dragged word lights its letters and draws the line.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "WheelWorld.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "gameplay/wheel/UICurrentWordControllerPrefab.h"

using namespace Vantor;
using namespace Vantor::Words;
using Vantor::Testing::WheelWorld;

namespace {

struct Rgb {
    int r, g, b;
};

}  // namespace

// The drawn wheel: lit letters and the line in the selection's orange, resting letters cream.
TEST(WheelPictureTest, ADraggedWordLightsItsLettersAndDrawsTheLine) {
    WheelWorld world;
    if (!world.UseOffscreenRenderer(1080, 1920)) GTEST_SKIP() << "no offscreen renderer here";
    auto* background = engine::GameObject::CreateUI("Background", world.canvas);
    background->GetRectTransform()->Stretch();
    background->AddComponent<engine::Image>()->SetColor(engine::Color(0.55f, 0.75f, 0.85f, 1));
    background->GetTransform()->SetAsFirstSibling();
    world.MakeWheel(U"CATS", 236);
    auto* panel = UICurrentWordControllerPrefab::Build(world.canvas);
    panel->GetRectTransform()->SetAnchoredPosition({0, 520});

    world.PointerDown(world.At(U'C'));
    world.PointerMove(world.At(U'A'));
    panel->UpdateWithCurrentWord({U'C', U'A'});
    world.Advance(0.3);
    const std::vector<std::uint8_t> pixels = world.GetRenderer().ReadPixelsRgb(nullptr);
    ASSERT_EQ(pixels.size(), 1080u * 1920u * 3u);
    engine::ImageFile::SavePngRgb((world.DataPath() / "wheel.png").string(), 1080, 1920, pixels);
    // Screen y grows upwards; rows of the picture run from the top.
    const auto at = [&](engine::Vector2 p) {
        const size_t i = (static_cast<size_t>(1920 - static_cast<int>(p.y)) * 1080 + static_cast<size_t>(p.x)) * 3;
        return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    const auto orange = [](Rgb c) { return c.r > 220 && c.g > 100 && c.g < 170 && c.b < 110; };
    const auto cream = [](Rgb c) { return c.r > 240 && c.g > 230 && c.b > 210; };
    const engine::Vector2 edge{50, 0};  // inside the circle, off the letter's strokes
    EXPECT_TRUE(orange(at(world.At(U'C') + edge)));
    EXPECT_TRUE(orange(at(world.At(U'A') + edge)));
    EXPECT_TRUE(orange(at((world.At(U'C') + world.At(U'A')) * 0.5f)));
    EXPECT_TRUE(cream(at(world.At(U'T') + edge)));
    EXPECT_TRUE(cream(at(world.At(U'S') + edge)));
}
