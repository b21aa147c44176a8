// The subscription popup as drawn: the chosen plan's edge and the green subscribe button.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "SubscriptionsWorld.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "foundation/ui/Palette.h"
#include "store/ShopIcons.h"
#include "store/subscriptions/UISubscription3Screen.h"

using namespace Vantor;
using namespace Vantor::Screens::Subscriptions;

namespace {
constexpr int Width = 540;
constexpr int Height = 960;
}  // namespace

TEST(SubscriptionPictureTest, TheChosenPlanIsDrawnWithItsEdgeAndTheSubscribeButtonIsGreen) {
    Testing::SubscriptionsWorld world;
    if (!world.UseOffscreenRenderer(Width, Height)) GTEST_SKIP() << "no offscreen renderer here";
    world.UseLocalStore();
    UISubscription3Screen* popup = UISubscription3Screen::Instance();
    popup->Show({Store::EInAppPurchaseItem::subscription_weekly_1, Store::EInAppPurchaseItem::subscription_monthly_1,
                 Store::EInAppPurchaseItem::subscription_yearly_1},
                Store::EInAppPurchaseItem::NONE);
    world.Advance(1);
    const std::vector<std::uint8_t> pixels = world.GetRenderer().ReadPixelsRgb(nullptr);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(Width * Height * 3));
    EXPECT_TRUE(engine::ImageFile::SavePngRgb((std::filesystem::temp_directory_path() / "subscription_offer.png").string(),
                                              Width, Height, pixels));
    // Canvas units are half a pixel here; the canvas centre is the screen centre.
    const auto at = [&](float canvasX, float canvasY) {
        const int x = static_cast<int>(Width / 2 + canvasX / 2);
        const int y = static_cast<int>(Height / 2 - canvasY / 2);
        const std::size_t i = (static_cast<std::size_t>(y) * Width + x) * 3;
        return engine::Color::FromBytes(pixels[i], pixels[i + 1], pixels[i + 2]);
    };
    const auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
    };
    // The middle card's left edge, and the subscribe button's face away from its caption.
    EXPECT_TRUE(near(at(-146, 330), UI::Palette::Primary));
    EXPECT_TRUE(near(at(-360, -570), Store::ShopIcons::PriceGreen));
}
