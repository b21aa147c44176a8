// Inner scroll views hand a drag across their own direction to the scroll view around them.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/ScrollConflictManager.h"
#include "foundation/ui/ScrollerConflictManager.h"

using namespace Vantor;
using namespace Vantor::UI;

namespace {

// Simulates drags on a scroll view nested in another and checks which of the two receives them.
// The test builds an outer view, puts an inner object with a conflict manager inside it, and feeds
// the manager begin, drag and end events directly. The decision is made on begin and lasts until
// end. Managers get the outer view through Setup while still inactive, since the check for
// incompatible directions runs on activation.
class ScrollConflictTest : public ::testing::Test {
protected:
    // An outer scroll view running one way, with content to drag.
    engine::ScrollRect* Outer(bool horizontal) {
        auto* root = engine::GameObject::CreateUI("Outer");
        root->GetRectTransform()->SetSizeDelta({1080, 1920});
        auto* content = engine::GameObject::CreateUI("Content", root->GetTransform())->GetRectTransform();
        // Three times the viewport on both axes, so there is room to move whichever direction is
        // enabled.
        content->SetSizeDelta({3240, 5760});
        auto* scroll = root->AddComponent<engine::ScrollRect>();
        scroll->SetViewport(root->GetRectTransform());
        scroll->SetContent(content);
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        return scroll;
    }
    static engine::PointerEventData Drag(engine::Vector2 by) {
        engine::PointerEventData data;
        data.pressPosition = {540, 960};
        // The offset from the press point is all that matters for direction: {80, 10} counts as
        // sideways and {10, 80} as up and down.
        data.position = data.pressPosition + by;
        return data;
    }

    Testing::UiWorld world;
};

}  // namespace

TEST_F(ScrollConflictTest, ADragAcrossTheInnerDirectionGoesToTheOuterViewUntilItEnds) {
    struct Case {
        const char* name;
        bool outerHorizontal;
        Scroller::Direction inner;
        engine::Vector2 drag;
        bool handedOver;
    };
    // The drag is handed over when its larger component lies across the inner direction. In the
    // first row 80 sideways beats 10 along a vertical list, so the outer row takes it; in the
    // second the 80 runs along the list and stays inside.
    const Case cases[] = {
        {"sideways in a vertical list of a paged row", true, Scroller::Direction::Vertical, {80, 10}, true},
        {"along a vertical list of a paged row", true, Scroller::Direction::BottomToTop, {10, 80}, false},
        {"up and down in a row list of a vertical page", false, Scroller::Direction::RightToLeft, {10, 80}, true},
        {"along a row list of a vertical page", false, Scroller::Direction::Horizontal, {80, 10}, false},
    };
    for (const Case& c : cases) {
        engine::ScrollRect* outer = Outer(c.outerHorizontal);
        auto* inner = engine::GameObject::CreateUI("Inner", outer->GetTransform());
        inner->SetActive(false);
        auto* scroller = inner->AddComponent<Scroller>();
        scroller->SetScrollDirection(c.inner);
        auto* manager = inner->AddComponent<ScrollerConflictManager>();
        manager->Setup(outer);
        inner->SetActive(true);

        auto data = Drag(c.drag);
        manager->OnBeginDrag(data);
        EXPECT_EQ(outer->IsDragging(), c.handedOver) << c.name;
        // While the outer view has the drag the inner scroller is disabled, so the two cannot move
        // at once.
        EXPECT_EQ(scroller->Enabled(), !c.handedOver) << c.name;
        manager->OnDrag(data);
        manager->OnEndDrag(data);
        EXPECT_FALSE(outer->IsDragging()) << c.name;
        // Must hold in both kinds of case: a scroller left disabled would ignore later drags.
        EXPECT_TRUE(scroller->Enabled()) << c.name;
    }

    // An engine scroll view inside one that runs the same way: nothing can be handed over.
    engine::ScrollRect* outer = Outer(false);
    auto* inner = engine::GameObject::CreateUI("Inner", outer->GetTransform());
    inner->SetActive(false);
    // Leaves the inner view vertical. A handover would need a horizontal outer view, but
    // Outer(false) is vertical too.
    inner->AddComponent<engine::ScrollRect>()->SetHorizontal(false);
    inner->AddComponent<ScrollConflictManager>()->Setup(outer);
    // Cleared just before activation, because that is when the manager reports the mismatch.
    world.ClearLogs();
    inner->SetActive(true);
    EXPECT_TRUE(world.HasLog("The other scroll rect doesnt support scrolling direction: VERTICAL"));
}
