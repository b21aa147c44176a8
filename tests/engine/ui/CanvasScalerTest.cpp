// The canvas scaler's match modes, and a root canvas that follows the window's size from frame to frame.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/platform/Screen.h"

using namespace engine;

TEST(CanvasScalerTest, TheScaleFactorFollowsTheMatchMode) {
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float width, height;
        float expected;
    };
    using M = CanvasScaler::ScreenMatchMode;
    const Case cases[] = {
        {M::MatchWidthOrHeight, 0.0f, 540, 960, 0.5f},
        {M::MatchWidthOrHeight, 1.0f, 720, 480, 0.25f},
        {M::MatchWidthOrHeight, 0.5f, 540, 1920, 0.70710678f},  // halfway on a log scale
        {M::Expand, 0.0f, 720, 900, 900.0f / 1920.0f},           // the reference fits: the height decides
        {M::Expand, 0.0f, 720, 480, 0.25f},
        {M::Expand, 1.0f, 450, 1100, 450.0f / 1080.0f},          // the match does not count
        {M::Expand, 0.0f, 2160, 3840, 2.0f},
        {M::Shrink, 0.0f, 720, 900, 720.0f / 1080.0f},           // the reference covers the screen
        {M::Shrink, 0.0f, 450, 1100, 1100.0f / 1920.0f},
    };
    uitest::World world;
    auto* scaler = uitest::MakeCanvas()->GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.width, c.height), c.expected, 1e-4f)
            << int(c.mode) << " " << c.width << "x" << c.height;
    }
}

TEST(CanvasScalerTest, AnExpandedCanvasHoldsTheWholeReferenceAndFollowsAResizeInTheNextFrame) {
    uitest::World world;
    auto* root = uitest::MakeCanvas();
    root->GetComponent<CanvasScaler>()->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // A child stretched over the canvas, as a screen's root is.
    auto* panel = engine::GameObject::CreateUI("Panel", root->GetTransform());
    panel->GetRectTransform()->Stretch();
    const struct {
        int width, height;
        float canvasWidth, canvasHeight;
    } sizes[] = {{540, 960, 1080, 1920}, {720, 480, 2880, 1920}, {450, 1100, 1080, 2640}, {540, 960, 1080, 1920}};
    for (const auto& s : sizes) {
        Screen::SetSize(s.width, s.height);
        world.Step();
        const Rect canvasRect = root->GetRectTransform()->GetRect();
        EXPECT_NEAR(canvasRect.width, s.canvasWidth, 0.5f) << s.width << "x" << s.height;
        EXPECT_NEAR(canvasRect.height, s.canvasHeight, 0.5f) << s.width << "x" << s.height;
        const Rect panelRect = panel->GetRectTransform()->GetRect();
        EXPECT_NEAR(panelRect.width, s.canvasWidth, 0.5f);
        EXPECT_NEAR(panelRect.height, s.canvasHeight, 0.5f);
        // Its corners are the screen's corners.
        const auto corners = panel->GetRectTransform()->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 0.5f);
        EXPECT_NEAR(corners[0].y, 0, 0.5f);
        EXPECT_NEAR(corners[2].x, float(s.width), 0.5f);
        EXPECT_NEAR(corners[2].y, float(s.height), 0.5f);
    }
}
