// Panels that move up for the banner and back, views whose layout grows and shrinks with it, the
// panel that follows the safe area, and all three through a window resize.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/ui/ScreenSafePanelCorrectorTemp.h"
#include "foundation/ui/UIAdsBannerOffset.h"
#include "foundation/ui/UIAdsBannerView.h"
#include "services/AdsManager.h"

using namespace Vantor;
using namespace Vantor::UI;

namespace {

// A canvas with a reference of 1080 x 1920 over a 540 x 960 screen, which makes one pixel two
// canvas units. The banner height is fixed in pixels by the DPI, while the panels move in canvas
// units, so the expected values all pass through this scale.
class BannerLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Size and DPI are set before the canvas exists, so everything built afterwards starts
        // from the same scale.
        engine::Screen::SetSize(540, 960);
        engine::Screen::SetDpi(320);  // banner: round(320 * 50 / 160) + 3 = 103 px
        canvas = engine::GameObject::CreateUI("Canvas");
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
    }

    // The banner height in canvas units for the portrait screen: 103 * 1080 / 540 = 206. It does
    // not hold after a resize.
    float H() const { return 103.0f * 1080 / 540; }

    Testing::UiWorld world;
    engine::GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(BannerLayoutTest, AnOffsetPanelMovesUpByTheBannerAndBackKeepingItsX) {
    auto* panel = engine::GameObject::CreateUI("Panel", canvas->GetTransform());
    panel->GetRectTransform()->SetAnchoredPosition({30, 40});
    auto* offset = panel->AddComponent<UIAdsBannerOffset>();
    offset->ForceHide();  // a hide before any show changes nothing
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, 40.0f);

    AdsManager::onBannerShow.Invoke(true);
    // The second show must not lift the panel again: it stays at 40 + 206 = 246, not 452.
    AdsManager::onBannerShow.Invoke(true);
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, 40.0f + H());
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().x, 30.0f);
    AdsManager::onBannerShow.Invoke(false);
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, 40.0f);
    // The log gives the height in pixels, before it is converted to canvas units.
    EXPECT_TRUE(world.HasLog("CalculateSize: 103/"));

    // The screen turns while the banner is up: hiding still lands on the starting place.
    AdsManager::onBannerShow.Invoke(true);
    engine::Screen::SetSize(960, 540);
    // No frame runs between the resize and this call, so the hide itself has to cope with a scale
    // that differs from the one used for the lift.
    AdsManager::onBannerShow.Invoke(false);
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, 40.0f);
}

TEST_F(BannerLayoutTest, AnAddingViewGrowsAndShrinksItsLayoutHeights) {
    auto* strip = engine::GameObject::CreateUI("Strip", canvas->GetTransform());
    // Kept inactive while it is put together, so that the view has its layout before it is first
    // activated.
    strip->SetActive(false);
    auto* layout = strip->AddComponent<engine::LayoutElement>();
    layout->SetMinHeight(10);
    layout->SetPreferredHeight(20);
    auto* view = strip->AddComponent<UIAdsBannerView>();
    view->Setup(true, layout);
    strip->SetActive(true);
    AdsManager::onBannerShow.Invoke(true);
    // Both heights grow by the same 206 units, 10 to 216 and 20 to 226. Hiding takes the same
    // amount off again, so repeated banners do not pile up.
    EXPECT_FLOAT_EQ(layout->MinHeight(), 10 + H());
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 20 + H());
    AdsManager::onBannerShow.Invoke(false);
    EXPECT_FLOAT_EQ(layout->MinHeight(), 10);
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 20);
}

TEST_F(BannerLayoutTest, TheSafePanelFollowsTheSafeArea) {
    auto* panel = engine::GameObject::CreateUI("Safe", canvas->GetTransform());
    panel->SetActive(false);
    panel->GetRectTransform()->Stretch();
    auto* safe = panel->AddComponent<ScreenSafePanelCorrectorTemp>();
    // A safe area as large as the screen leaves no margins, which gives a known starting point.
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 540, 960));
    panel->SetActive(true);
    EXPECT_EQ(panel->GetRectTransform()->OffsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(panel->GetRectTransform()->OffsetMax(), engine::Vector2(0, 0));

    engine::Screen::SetSafeArea(engine::Rect(10, 20, 520, 900));  // notch on top, bar below
    // With the right side switched off, the 10 pixels missing on the right are ignored and the
    // panel reaches the edge.
    safe->rightSide = false;
    // Called directly because no frame is stepped here that could pick up the new area.
    safe->UpdateSafeArea();
    // Left 10 and bottom 20 pixels double to 20 and 40 units. At the top 960 - (20 + 900) = 40
    // pixels remain, hence -80: the upper offset is negative when the edge moves inwards.
    EXPECT_EQ(panel->GetRectTransform()->OffsetMin(), engine::Vector2(20, 40));
    EXPECT_EQ(panel->GetRectTransform()->OffsetMax(), engine::Vector2(0, -80));
}

TEST_F(BannerLayoutTest, AResizeWhileTheBannerShowsMovesTheLiftTheRoomAndTheSafeMarginsWithTheScale) {
    // Expand uses the smaller of the two screen-to-reference ratios, so the whole reference area
    // always fits. In landscape that is the height ratio, 540 / 1920.
    canvas->GetComponent<engine::CanvasScaler>()->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    auto* panel = engine::GameObject::CreateUI("Panel", canvas->GetTransform());
    panel->GetRectTransform()->SetAnchoredPosition({0, 40});
    panel->AddComponent<UIAdsBannerOffset>();
    auto* strip = engine::GameObject::CreateUI("Strip", canvas->GetTransform());
    strip->SetActive(false);
    auto* layout = strip->AddComponent<engine::LayoutElement>();
    layout->SetPreferredHeight(20);
    strip->AddComponent<UIAdsBannerView>()->Setup(true, layout);
    strip->SetActive(true);
    auto* safePanel = engine::GameObject::CreateUI("Safe", canvas->GetTransform());
    safePanel->GetRectTransform()->Stretch();
    safePanel->AddComponent<ScreenSafePanelCorrectorTemp>();
    AdsManager::onBannerShow.Invoke(true);
    world.Step();
    // The portrait values are checked first, so that the later ones can only come from the resize.
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, 40 + H());
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 20 + H());

    // A landscape window: the expanded canvas is 1920 units high over 540 pixels.
    engine::Screen::SetSize(960, 540);
    // The area starts 27 pixels up and is 486 high, which leaves 540 - 27 - 486 = 27 pixels at the
    // top as well. Each margin is 27 * 1920 / 540 = 96 units.
    engine::Screen::SetSafeArea(engine::Rect(0, 27, 960, 486));
    // The frame lets the three components notice the new screen; no banner event is sent for the
    // resize.
    world.Step();
    // The same 103 pixels are now about 366.2 units instead of 206, so the lift and the added room
    // must both grow.
    const float h = 103.0f * 1920 / 540;
    EXPECT_NEAR(panel->GetRectTransform()->AnchoredPosition().y, 40 + h, 0.01f);
    EXPECT_NEAR(layout->PreferredHeight(), 20 + h, 0.01f);
    EXPECT_NEAR(safePanel->GetRectTransform()->OffsetMin().y, 27.0f * 1920 / 540, 0.01f);
    EXPECT_NEAR(safePanel->GetRectTransform()->OffsetMax().y, -27.0f * 1920 / 540, 0.01f);

    // Hiding has to take off the height applied after the resize, not the first one. Removing only
    // 206 would leave the panel about 160 units too high.
    AdsManager::onBannerShow.Invoke(false);
    EXPECT_NEAR(panel->GetRectTransform()->AnchoredPosition().y, 40, 0.01f);
    EXPECT_NEAR(layout->PreferredHeight(), 20, 0.01f);
}
