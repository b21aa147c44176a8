// Transforms: anchors, pivots, offsets and parent resizes, world corners through scale and
// rotation, parenting and paths.
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

class TransformTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Declared after world because members are initialised in that order and the canvas object
    // needs a world. Its pivot is central, so it spans (-540, -960) to (540, 960), and the
    // expected corners below build on those numbers.
    RectTransform* canvas = [] {
        auto* rt = GameObject::CreateUI("Canvas")->GetRectTransform();
        rt->SetSizeDelta({1080, 1920});
        return rt;
    }();
};

TEST_F(TransformTest, RectFollowsAnchorsPivotPositionAndSizeDelta)
{
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;          // local
        Vector3 worldMin;   // bottom-left corner in the canvas (canvas pivot at its centre)
    };
    // In the second case the anchor is the canvas corner (-540, -960); moving by (10, 20) puts the
    // pivot, and so the corner, at (-530, -940). In the third the size is the parent's plus the
    // delta, 1080 - 20 by 1920 - 20. In the last the pivot sits at y 950 and the box hangs 100
    // below it, down to 850.
    const Case cases[] = {
        // Centred, fixed size.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}, {-100, -50, 0}},
        // Bottom-left anchored, pivot bottom-left, moved.
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-530, -940, 0}},
        // Stretched over the parent with 10 px margins.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-530, -950, 1060, 1900}, {-530, -950, 0}},
        // Stretched horizontally along the top, pivot top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}, {-540, -100, 1080, 100}, {-540, 850, 0}},
    };
    for (const auto& c : cases) {
        auto* rt = GameObject::CreateUI("Item", canvas)->GetRectTransform();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rt->GetRect(), c.rect) << rt->GetRect().ToString();
        EXPECT_EQ(rt->GetWorldCorners()[0], c.worldMin) << rt->GetWorldCorners()[0].ToString();
    }
}

TEST_F(TransformTest, OffsetsAndParentResizeKeepAStretchedChildInPlace)
{
    auto* rt = GameObject::CreateUI("Panel", canvas)->GetRectTransform();
    rt->Stretch();
    rt->SetOffsetMin({10, 20});
    // The offsets are distances from the anchors, so insets at the top and right are negative. The
    // size becomes 1080 - 10 - 30 = 1040 by 1920 - 20 - 40 = 1860.
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->GetRect().Size(), Vector2(1040, 1860));
    EXPECT_EQ(rt->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->OffsetMax(), Vector2(-30, -40));
    // The canvas now spans (-500, -1000) to (500, 1000). With unchanged offsets the child's
    // corners follow to (-500 + 10, -1000 + 20) and (500 - 30, 1000 - 40).
    canvas->SetSizeDelta({1000, 2000});
    const auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(-490, -980, 0));
    EXPECT_EQ(corners[2], Vector3(470, 960, 0));
}

TEST_F(TransformTest, ScaleAndRotationOfParentsReachWorldCorners)
{
    auto* holder = GameObject::CreateUI("Holder", canvas)->GetRectTransform();
    holder->SetLocalScale({2, 2, 1});
    holder->SetLocalEulerAngles({0, 0, 90});
    auto* item = GameObject::CreateUI("Item", holder)->GetRectTransform();
    item->SetSizeDelta({10, 20});
    item->SetAnchoredPosition({5, 0});
    // Local x turns into world y, doubled.
    EXPECT_EQ(item->Position(), Vector3(0, 10, 0));
    // Corner 0 is the item's own bottom-left, not the lowest point in the world. Locally it is (5
    // - 5, 0 - 10) = (0, -10); a quarter turn makes that (10, 0) and the scale (20, 0).
    EXPECT_EQ(item->GetWorldCorners()[0], Vector3(20, 0, 0));
    EXPECT_EQ(item->InverseTransformPoint(item->Position()), Vector3(0, 0, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues)
{
    auto* a = GameObject::Create("A")->GetTransform();
    a->SetLocalPosition({100, 0, 0});
    a->SetLocalScale({2, 2, 2});
    auto* b = GameObject::Create("B")->GetTransform();
    b->SetLocalPosition({10, 10, 0});
    // With true the world position is kept and the local one recomputed: (10 - 100) / 2 = -45 and
    // 10 / 2 = 5.
    b->SetParent(a, true);
    EXPECT_EQ(b->Position(), Vector3(10, 10, 0));
    EXPECT_EQ(b->LocalPosition(), Vector3(-45, 5, 0));
    auto* c = GameObject::Create("C")->GetTransform();
    c->SetLocalPosition({1, 1, 0});
    // With false the local values are kept and the object moves: 100 + 1 * 2 = 102 and 1 * 2 = 2.
    c->SetParent(a, false);
    EXPECT_EQ(c->Position(), Vector3(102, 2, 0));
}

TEST_F(TransformTest, SiblingOrderAndPathLookup)
{
    auto* parent = GameObject::Create("Parent")->GetTransform();
    for (const char* n : {"a", "b", "c"})
        GameObject::Create(n, parent);
    auto* c = parent->Find("c");
    // The others shift back, so the order a, b, c becomes c, a, b.
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0)->Name(), "c");
    EXPECT_EQ(parent->GetChild(1)->Name(), "a");
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    // Moving to index 2 takes c out and puts it last again, giving a, b, c.
    parent->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(parent->GetChild(2)->Name(), "c");
    GameObject::Create("deep", parent->Find("b"));
    EXPECT_NE(parent->Find("b/deep"), nullptr);
    // The path is followed step by step from the parent, so "deep" is not found under a sibling
    // that lacks it.
    EXPECT_EQ(parent->Find("a/deep"), nullptr);
    // A grandchild counts as a child here, not just a direct one.
    EXPECT_TRUE(parent->Find("b/deep")->IsChildOf(parent));
}

} // namespace
