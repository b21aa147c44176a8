// UI hit testing: topmost targets, canvas groups, sorting order, circle filters, masks and disabled
// buttons.
#include "UiTestScene.h"

#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Screen;

namespace {

// Records the pointer events its object receives.
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler
{
public:
    // Kept in order of arrival; the tests compare the whole list, so a missing, repeated or
    // misplaced event fails them.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};

// Takes touches only inside the circle of its radius about its pivot.
class CircleFilter : public Behaviour, public ICanvasRaycastFilter
{
public:
    float radius = 50;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera*) override
    {
        // The point goes into the object's own space, so the circle follows the object as it moves
        // and scales. Passing a screen point as a world position works here because canvas units
        // are screen pixels on the test canvas.
        const Vector3 local = GetTransform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
        // Squared lengths save a square root. The comparison is strict, so a point exactly on the
        // circle is refused.
        return local.x * local.x + local.y * local.y < radius * radius;
    }
};


} // namespace

TEST(Raycast, TapGoesToTheTopmostTargetOnly)
{
    uitest::World world;
    auto* canvas = MakeCanvas();
    // Both images share a centre and the later sibling lies on top. Below reaches 200 units to
    // each side and Above only 100, so x = 150 hits Below alone.
    auto* below = MakeImage(canvas, "Below", {0, 0}, {400, 400});
    auto* above = MakeImage(canvas, "Above", {0, 0}, {200, 200});
    auto* belowProbe = below->GetGameObject()->AddComponent<Probe>();
    auto* aboveProbe = above->GetGameObject()->AddComponent<Probe>();
    world.Step();

    world.Tap(above->GetGameObject());
    EXPECT_EQ(aboveProbe->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
    EXPECT_TRUE(belowProbe->events.empty());

    // Outside the top image but inside the lower one.
    world.PointerDown(Screen({150, 0}));
    world.PointerUp(Screen({150, 0}));
    EXPECT_EQ(belowProbe->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
    // Only the last entry is checked, because the four events of the first tap are still at the
    // front of the list. The exit comes when the pointer goes down on the other image.
    EXPECT_EQ(aboveProbe->events.back(), "exit");
}

TEST(Raycast, CanvasGroupsAndTargetFlagsDecideWhatIsHit)
{
    struct Case
    {
        const char* name;
        bool coverBlocks;      // the covering panel's group blocks raycasts
        bool coverIsTarget;    // the covering panel's image is a raycast target
        bool buttonClicked;
    };
    // The cover swallows the tap only when both flags are on; turning off either one lets the tap
    // through to the button.
    const Case cases[] = {
        {"blocking cover", true, true, false},
        {"non-blocking group", false, true, true},
        {"cover not a target", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::World world;
        auto* canvas = MakeCanvas();
        // The button is made before the cover, so the full-screen cover is drawn over it and has
        // the first claim on the tap.
        auto* button = MakeImage(canvas, "Button", {0, 0}, {300, 150})->GetGameObject()->AddComponent<Button>();
        int clicks = 0;
        button->onClick.Add([&clicks] { ++clicks; });
        auto* cover = MakeImage(canvas, "Cover", {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.5f));
        cover->SetRaycastTarget(c.coverIsTarget);
        cover->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.coverBlocks);
        world.Step();
        world.Tap(button->GetGameObject());
        // An exact count, so a tap that clicked twice would fail as well.
        EXPECT_EQ(clicks, c.buttonClicked ? 1 : 0);
    }
}

TEST(Raycast, HigherSortingOrderCanvasIsOnTop)
{
    uitest::World world;
    // The canvas with the higher order is made first, so creation order alone would put the other
    // one on top and the test would fail.
    auto* top = MakeCanvas(5);
    auto* bottom = MakeCanvas(0);  // made later, drawn earlier
    auto* topProbe = MakeImage(top, "Top", {0, 0}, {200, 200})->GetGameObject()->AddComponent<Probe>();
    auto* bottomProbe = MakeImage(bottom, "Bottom", {0, 0}, {200, 200})->GetGameObject()->AddComponent<Probe>();
    world.Step();
    world.Tap(topProbe->GetGameObject());
    EXPECT_FALSE(topProbe->events.empty());
    EXPECT_TRUE(bottomProbe->events.empty());

    // Only the Canvas component is switched off; its object stays active. The second tap lands on
    // the same spot and has to fall through to the lower canvas.
    top->GetComponent<Canvas>()->SetEnabled(false);
    world.Tap(bottomProbe->GetGameObject());
    EXPECT_FALSE(bottomProbe->events.empty());
}

TEST(Raycast, CircleHitTestRefusesTheCornersOfItsRect)
{
    uitest::World world;
    auto* canvas = MakeCanvas();
    auto* letter = MakeImage(canvas, "Letter", {0, 0}, {100, 100});
    // A radius of 50 is half the side of the 100x100 rect, so the circle touches all four sides
    // and cuts off just the corners.
    letter->GetGameObject()->AddComponent<CircleFilter>()->radius = 50;
    auto* probe = letter->GetGameObject()->AddComponent<Probe>();
    world.Step();

    // Inside the rect, outside the circle (the corner region).
    world.PointerDown(Screen({45, 45}));
    world.PointerUp(Screen({45, 45}));
    // Both offsets of 45 are below the half side of 50, so the rect contains the point, but 45 *
    // 45 + 45 * 45 = 4050 is more than 50 * 50 = 2500.
    EXPECT_TRUE(probe->events.empty());
    // Inside the circle.
    world.PointerDown(Screen({30, 0}));
    world.PointerUp(Screen({30, 0}));
    // At (30, 0) the sum is 900, well under 2500. The exact list also shows that the refused press
    // left nothing behind.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST(Raycast, MaskHidesChildrenOutsideItsRect)
{
    uitest::World world;
    auto* canvas = MakeCanvas();
    auto* view = MakeImage(canvas, "View", {0, 0}, {200, 200});
    view->GetGameObject()->AddComponent<Mask>();
    // The view takes no hits itself, yet its mask must still limit where the item can be hit.
    view->SetRaycastTarget(false);
    // The view spans x from -100 to 100 and the item from 0 to 400. So x = 250 is on the item but
    // masked away, while x = 50 lies in both.
    auto* item = MakeImage(view->GetGameObject(), "Item", {200, 0}, {400, 100});
    auto* probe = item->GetGameObject()->AddComponent<Probe>();
    world.Step();
    world.PointerDown(Screen({250, 0}));  // on the item, outside the mask
    world.PointerUp(Screen({250, 0}));
    EXPECT_TRUE(probe->events.empty());
    world.PointerDown(Screen({50, 0}));
    world.PointerUp(Screen({50, 0}));
    EXPECT_FALSE(probe->events.empty());
}

TEST(Raycast, DisabledButtonDoesNotClickAndShowsDisabledTint)
{
    uitest::World world;
    auto* canvas = MakeCanvas();
    auto* image = MakeImage(canvas, "Button", {0, 0}, {300, 150});
    auto* button = image->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    button->SetInteractable(false);
    world.Step(2);
    world.Tap(button->GetGameObject());
    EXPECT_EQ(clicks, 0);
    // The tint changes over time and the comparison below is exact, so the time advanced has to
    // cover the whole fade.
    world.Advance(0.2);  // the colour fade
    EXPECT_EQ(image->TintColor(), button->Colors().disabledColor);
}
