// Boxes that grow to take points in, and the box collider's local box and an object's static mark.
#include "engine/core/Bounds.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Vector3;

TEST(BoundsTest, ABoxGrowsOnlyAsFarAsThePointsItTakesIn)
{
    Bounds box({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(box.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(box.Max(), Vector3(2, 4, 6));
    EXPECT_TRUE(box.Contains({2, 4, 6}));
    EXPECT_FALSE(box.Contains({2.1f, 1, 1}));

    box.Encapsulate({1, 1, 1});  // inside: nothing changes
    EXPECT_EQ(box, Bounds({1, 2, 3}, {2, 4, 6}));
    box.Encapsulate({-2, 5, 3});
    EXPECT_EQ(box.Min(), Vector3(-2, 0, 0));
    EXPECT_EQ(box.Max(), Vector3(2, 5, 6));

    // A box of no size grows from its centre.
    Bounds point({5, 5, 5}, {});
    point.Encapsulate({7, 4, 5});
    EXPECT_EQ(point.Min(), Vector3(5, 4, 5));
    EXPECT_EQ(point.Max(), Vector3(7, 5, 5));
}

TEST(BoundsTest, ABoxColliderKeepsItsLocalBoxAndAnObjectItsStaticMark)
{
    engine::testing::World world;
    auto* go = engine::GameObject::Create("Box");
    auto* box = go->AddComponent<engine::BoxCollider>();
    EXPECT_EQ(box->Size(), Vector3::One());
    box->SetCenter({1, 0, 0});
    box->SetSize({2, 3, 4});
    EXPECT_EQ(box->Center(), Vector3(1, 0, 0));
    EXPECT_EQ(box->Size(), Vector3(2, 3, 4));
    EXPECT_FALSE(go->IsStatic());
    go->SetIsStatic(true);
    EXPECT_TRUE(go->IsStatic());
}
