// Scroll views: dragging, clamping and spring-back at the edges, and inertia.
#include "UiTestScene.h"

#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Screen;

namespace {

// Both pointers refer to objects in the current world, so a ScrollScene must not be used after
// that world is gone.
struct ScrollScene
{
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

// A 400x400 vertical view at the screen centre over 1200 units of content pinned to its top.
ScrollScene MakeScroll(ScrollRect::MovementType type, bool inertia)
{
    ScrollScene s;
    auto* view = MakeImage(MakeCanvas(), "View", {0, 0}, {400, 400});
    s.scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    auto* content = GameObject::CreateUI("Content", view->GetTransform());
    s.content = content->GetRectTransform();
    // With anchors and pivot at the top centre, an anchored y of 0 puts the content's top on the
    // view's top, and y grows as the content moves up. The range is 1200 - 400 = 800.
    s.content->SetAnchorMin({0.5f, 1});
    s.content->SetAnchorMax({0.5f, 1});
    s.content->SetPivot({0.5f, 1});
    s.content->SetSizeDelta({400, 1200});
    s.scroll->SetContent(s.content);
    s.scroll->SetHorizontal(false);
    s.scroll->SetMovementType(type);
    s.scroll->SetInertia(inertia);
    return s;
}

} // namespace

TEST(ScrollRect, DragMovesContentAndSetsNormalizedPosition)
{
    uitest::World world;
    ScrollScene s = MakeScroll(ScrollRect::MovementType::Elastic, false);
    // Starts outside the 0 to 1 range, so a callback that never ran cannot pass for a result.
    Vector2 changed{-1, -1};
    s.scroll->onValueChanged.Add([&](Vector2 v) { changed = v; });
    world.Step();
    // The drag starts once past the threshold; from there the content follows the pointer.
    world.Drag({Screen({0, -100}), Screen({0, -80}), Screen({0, 100}), Screen({0, 200})});
    world.Step();
    // The 20 units from -100 to -80 go to passing the threshold; the content then follows from -80
    // to 200, which is 280. The normalized position counts down from 1 at the top, so it is 1 -
    // 0.35 = 0.65.
    EXPECT_NEAR(s.content->AnchoredPosition().y, 280, 0.5f);
    EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), 1 - 280.0f / 800.0f, 0.001f);
    EXPECT_NEAR(changed.y, s.scroll->VerticalNormalizedPosition(), 0.001f);

    s.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 800, 0.01f);
}

TEST(ScrollRect, DragPastTheEdgeIsClampedOrSpringsBack)
{
    struct Case
    {
        ScrollRect::MovementType type;
        // Bounds for the content's y while the pointer is still held; a negative y means it was
        // pulled below the top edge.
        float minDuringDrag, maxDuringDrag;
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Clamped, 0, 0},
        {ScrollRect::MovementType::Elastic, -199, -1},  // follows less than the pointer's 200
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        uitest::World world;
        ScrollScene s = MakeScroll(c.type, true);
        world.Step();
        world.PointerDown(Screen({0, 100}));
        world.PointerMove(Screen({0, 80}));
        // Pulls 200 units down from the top, where no content is left to show.
        world.PointerMove(Screen({0, -120}));
        const float during = s.content->AnchoredPosition().y;
        EXPECT_GE(during, c.minDuringDrag);
        EXPECT_LE(during, c.maxDuringDrag);
        world.PointerUp(Screen({0, -120}));
        world.Advance(1.0);
        EXPECT_NEAR(s.content->AnchoredPosition().y, 0, 0.5f);
        // An exact comparison: the motion must have ended, not just become slow.
        EXPECT_EQ(s.scroll->Velocity(), Vector2::Zero());
    }
}

TEST(ScrollRect, InertiaCarriesAFlingAndSlowsDown)
{
    uitest::World world;
    ScrollScene s = MakeScroll(ScrollRect::MovementType::Clamped, true);
    world.Step();
    // The content follows from -130 to 20, so about 150 of the 800 units are used at release and
    // the fling has room to run.
    world.Drag({Screen({0, -150}), Screen({0, -130}), Screen({0, -80}), Screen({0, -30}), Screen({0, 20})});
    const float atRelease = s.content->AnchoredPosition().y;
    const float speed = s.scroll->Velocity().y;
    EXPECT_GT(speed, 0);
    world.Advance(0.2);
    EXPECT_GT(s.content->AnchoredPosition().y, atRelease);
    EXPECT_LT(s.scroll->Velocity().y, speed);
    world.Advance(10);
    // The speed must reach exactly zero and not merely shrink towards it.
    EXPECT_EQ(s.scroll->Velocity().y, 0);
    EXPECT_LE(s.content->AnchoredPosition().y, 800.01f);
}
