// Math, bit mask, collection, delegate and enum helpers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/BitMaskPacker.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/DelegateExtensions.h"
#include "foundation/EnumExtensions.h"
#include "foundation/EnumValue.h"
#include "foundation/GameObjectExtensions.h"
#include "foundation/MathExtensions.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/testing/World.h"
#include "services/EAnalyticsFlags.h"

using namespace Vantor::Extensions;
using engine::Vector2;
using engine::Vector3;

TEST(MathExtensions, HasLayerTestsEveryBitIncludingTheLast) {
    // Bit 31 is the sign bit of the mask, so a negative mask has it set and 0x7FFFFFFF does not.
    // Layer 32 matches a mask of 1, which fits a shift count that wraps at 32 back to bit 0.
    const std::vector<std::tuple<int32_t, int, bool>> cases = {
        {1, 0, true}, {2, 0, false}, {1 << 30, 30, true}, {static_cast<int32_t>(0x80000000u), 31, true},
        {0x7FFFFFFF, 31, false}, {-1, 31, true}, {1, 32, true}};
    for (const auto& [mask, layer, expected] : cases) EXPECT_EQ(MathExtensions::HasLayer(mask, layer), expected) << layer;
}

TEST(MathExtensions, Statistics) {
    const std::vector<float> values = {1, 2, 3, 4};
    EXPECT_FLOAT_EQ(MathExtensions::Mean(values), 2.5f);
    // The squared distances from 2.5 are 2.25, 0.25, 0.25 and 2.25. Their sum 5 is divided by the
    // full count of 4.
    EXPECT_FLOAT_EQ(MathExtensions::Variance(values), 1.25f);
    // Here the mean is passed in and only the items at 1 to 3 are taken: 1 + 0 + 1 = 2. The
    // expected 1.0 means a division by 2, one less than the number of items.
    EXPECT_FLOAT_EQ(MathExtensions::Variance(values, 3.0f, 1, 4), 1.0f);
    EXPECT_FLOAT_EQ(MathExtensions::StandardDeviation(values), std::sqrt(1.25f));
    // An empty list gives 0 instead of a division by zero.
    EXPECT_EQ(MathExtensions::Mean({}), 0.0f);
    EXPECT_EQ(MathExtensions::StandardDeviation({}), 0.0f);
}

TEST(MathExtensions, AnglesHashesAndRotation) {
    // Angles run clockwise from straight up: right is 90, down 180, left 270.
    EXPECT_FLOAT_EQ(MathExtensions::Angle({1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(MathExtensions::Angle({0, -1}), 180.0f);
    EXPECT_FLOAT_EQ(MathExtensions::Angle({-1, 0}), 270.0f);
    EXPECT_FLOAT_EQ(MathExtensions::Angle({0, 1}), 0.0f);
    // Each step multiplies the hash by 31 and adds the character: (97 * 31 + 98) * 31 + 99 =
    // 96354. Saved or compared hashes depend on this staying the same on all platforms.
    EXPECT_EQ(MathExtensions::CommonHashCode("abc"), 96354);
    EXPECT_EQ(MathExtensions::CommonHashCode(""), 0);
    // The offset from the pivot is (1, 0); a quarter turn about z makes it (0, 1), which lands on
    // (1, 2). The comparison allows a small error because of the trigonometry.
    const Vector3 rotated = MathExtensions::RotateAroundPoint({2, 1, 0}, {1, 1, 0}, {0, 0, 1}, 90);
    EXPECT_NEAR(rotated.x, 1.0f, 1e-5f);
    EXPECT_NEAR(rotated.y, 2.0f, 1e-5f);
    EXPECT_TRUE(MathExtensions::IsZero(Vector2{0, 0}));
    EXPECT_FALSE(MathExtensions::IsZero(Vector3{0, 0.1f, 0}));
}

// A result of 0 covers two cases, a target standing still and one that cannot be caught, so
// callers cannot tell them apart by the time alone.
TEST(MathExtensions, FirstOrderIntercept) {
    // A target standing still is hit where it stands.
    EXPECT_FLOAT_EQ(MathExtensions::FirstOrderInterceptTime(10, {10, 0, 0}, {0, 0, 0}), 0.0f);
    // A target moving across at 3 with a shot of 5 from 4 away: t = 1 (3-4-5 triangle).
    EXPECT_NEAR(MathExtensions::FirstOrderInterceptTime(5, {4, 0, 0}, {0, 3, 0}), 1.0f, 1e-4f);
    // Running away faster than the shot: no interception.
    EXPECT_FLOAT_EQ(MathExtensions::FirstOrderInterceptTime(1, {4, 0, 0}, {5, 0, 0}), 0.0f);
}

TEST(MathExtensions, BoxCornersAndBoxesTakenThroughATransform) {
    // Center and full size: the half sizes are 1, 2 and 3, so the box runs from (9, 18, 27) to
    // (11, 22, 33).
    const engine::Bounds box({10, 20, 30}, {2, 4, 6});
    const auto corners = MathExtensions::GetCorners(box, true);
    ASSERT_EQ(corners.size(), 8u);
    EXPECT_EQ(corners.front(), Vector3(9, 18, 27));
    EXPECT_EQ(corners[1], Vector3(9, 18, 33));  // z changes first, x last
    EXPECT_EQ(corners[2], Vector3(9, 22, 27));
    EXPECT_EQ(corners[4], Vector3(11, 18, 27));
    EXPECT_EQ(corners.back(), Vector3(11, 22, 33));
    // Without the center added, the corners are offsets around the origin.
    EXPECT_EQ(MathExtensions::GetCorners(box, false).front(), Vector3(-1, -2, -3));

    engine::testing::World world;
    auto* go = engine::GameObject::Create("Box");
    engine::Transform* t = go->GetTransform();
    t->SetPosition({100, 0, 0});
    t->SetLocalScale({2, 2, 2});
    t->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    // A 2 x 4 box turned a quarter and doubled lies 8 wide and 4 high around (100, 0).
    const engine::Bounds local({0, 0, 0}, {2, 4, 0});
    // The size (2, 4) is doubled to (4, 8), and the quarter turn swaps x and y to give (8, 4).
    const engine::Bounds turned = MathExtensions::TransformBounds(t, local);
    EXPECT_EQ(turned.center, Vector3(100, 0, 0));
    EXPECT_EQ(turned.size, Vector3(8, 4, 0));
    // The way back restores the exact box only because a quarter turn keeps it aligned with the
    // axes. At a slanted angle the enclosing box would grow with each pass.
    const engine::Bounds back = MathExtensions::InverseTransformBounds(t, turned);
    EXPECT_EQ(back.center, Vector3(0, 0, 0));
    EXPECT_EQ(back.size, Vector3(2, 4, 0));

    EXPECT_TRUE(MathExtensions::GetWorldCorners(nullptr).empty());
    auto* collider = go->AddComponent<engine::BoxCollider>();
    // The collider spans 0 to 2 in x and -1 to 1 in y and z, so it is off the object's own origin.
    collider->SetCenter({1, 0, 0});
    collider->SetSize({2, 2, 2});
    const auto worldCorners = MathExtensions::GetWorldCorners(collider);
    ASSERT_EQ(worldCorners.size(), 8u);
    // Corner 0 is (+, +, +) of the local box: (2, 1, 1), doubled (4, 2, 2), turned (-2, 4, 2).
    EXPECT_EQ(worldCorners[0], Vector3(98, 4, 2));
    // Corner 1 flips x: (0, 1, 1) -> (0, 2, 2) -> (-2, 0, 2).
    EXPECT_EQ(worldCorners[1], Vector3(98, 0, 2));
    // Corner 7 is (-, -, -), unlike GetCorners, which starts from that corner: (0, -1, -1),
    // doubled (0, -2, -2), turned (2, 0, -2), then moved by 100.
    EXPECT_EQ(worldCorners[7], Vector3(102, 0, -2));
}

TEST(GameObjectExtensions, TheStaticMarkReachesEveryObjectOfTheTree) {
    engine::testing::World world;
    auto* root = engine::GameObject::Create("Root");
    auto* child = engine::GameObject::Create("Child", root->GetTransform());
    auto* grandchild = engine::GameObject::Create("Grandchild", child->GetTransform());
    auto* other = engine::GameObject::Create("Other");
    Vantor::GameObjectExtensions::SetStaticRecursively(root, true);
    EXPECT_TRUE(root->IsStatic() && child->IsStatic() && grandchild->IsStatic());
    EXPECT_FALSE(other->IsStatic());
    // The mark goes down from the given object only, so clearing it on the child leaves the root
    // marked.
    Vantor::GameObjectExtensions::SetStaticRecursively(child, false);
    EXPECT_TRUE(root->IsStatic());
    EXPECT_FALSE(child->IsStatic() || grandchild->IsStatic());
    // A null root is accepted and ignored.
    Vantor::GameObjectExtensions::SetStaticRecursively(nullptr, true);
}

TEST(BitMaskPacker, PositionSurvivesInHundredthsRoundedUp) {
    // x takes the low 16 bits and y the high 16, so both fit into one packed value. The offset is
    // the position of the mask's lowest set bit.
    const BitMaskPacker x(0x0000FFFFu), y(0xFFFF0000u);
    EXPECT_EQ(y.offset, 16);
    float ux = 0, uy = 0;
    BitMaskPacker::UnpackPositionVariable(BitMaskPacker::PackPositionVariable(1.234f, -0.5f, x, y), ux, uy, x, y);
    // 1.234 is 123.4 hundredths, rounded up to 124. The negative -0.5 is exactly -50 hundredths
    // and keeps its sign through the 16-bit field.
    EXPECT_FLOAT_EQ(ux, 1.24f);
    EXPECT_FLOAT_EQ(uy, -0.5f);
    EXPECT_EQ(y.UnpackVariable(y.PackVariable(0xABCDu)), 0xABCDu);
}

TEST(CollectionExtensions, ShuffleMovesTheLastItemAndKeepsShortLists) {
    // Results over many seeds are collected in a set, so the test checks which orders are possible
    // and not what one seed gives.
    std::set<std::vector<char>> outcomes;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        std::vector<char> list = {'a', 'b', 'c'};
        CollectionExtensions::Shuffle(list, seed);
        outcomes.insert(list);
    }
    // The last item changes places with an earlier one: with the first it gives c, b, a and with
    // the second a, c, b. The original order does not occur. A list of two is left as it is.
    EXPECT_EQ(outcomes, (std::set<std::vector<char>>{{'c', 'b', 'a'}, {'a', 'c', 'b'}}));
    std::vector<char> two = {'a', 'b'};
    CollectionExtensions::Shuffle(two);
    EXPECT_EQ(two, (std::vector<char>{'a', 'b'}));
    std::vector<int> a = {1, 2, 3, 4, 5, 6}, b = a;
    // Equal seeds must give equal orders, so that a shuffle can be repeated.
    CollectionExtensions::Shuffle(a, 42);
    CollectionExtensions::Shuffle(b, 42);
    EXPECT_EQ(a, b);
}

TEST(CollectionExtensions, CastDictReadsTheEntriesOnceInTheDictionarysOrder) {
    const std::vector<std::pair<std::string, int>> dictionary = {{"b", 2}, {"a", 1}, {"c", 3}};
    // The result can be walked once. The loop below uses up its only begin(), and breaking off
    // early does not give it back, so the later begin() throws.
    auto entries = CollectionExtensions::CastDict(dictionary);
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries) {
        keys.push_back(key);
        if (key == "a") break;  // abandoned half-way
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_THROW(entries.begin(), std::logic_error);
    // A std::map is ordered by key, so 1 comes before 2 and the values read "xy" although they
    // were written the other way round.
    const std::map<int, char> sorted = {{2, 'y'}, {1, 'x'}};
    std::string values;
    for (const auto& [key, value] : CollectionExtensions::CastDict(sorted)) values += value;
    EXPECT_EQ(values, "xy");
}

TEST(DelegateAndEnumExtensions, NullSafeCallsAndFlagOperations) {
    std::function<int(int)> none;
    // An empty function gives the default value of its return type; calling it directly would
    // throw std::bad_function_call.
    EXPECT_EQ(DelegateExtensions::SafeInvoke(none, 3), 0);
    std::function<int(int)> twice = [](int v) { return v * 2; };
    EXPECT_EQ(DelegateExtensions::SafeInvoke(twice, 3), 6);
    std::function<void()> empty;
    DelegateExtensions::SafeInvoke(empty);

    using Vantor::Analytics::EAnalyticsFlags;
    const auto mask = Vantor::Analytics::GameEventProviders;
    EXPECT_TRUE(EnumExtensions::Has(mask, EAnalyticsFlags::AppMetrica));
    EXPECT_TRUE(EnumExtensions::Missing(mask, EAnalyticsFlags::AppsFlyer));
    // Removing Facebook leaves exactly AppMetrica and Firebase. The result is returned and `mask`
    // itself, being const, stays as it was.
    EXPECT_EQ(EnumExtensions::Remove(mask, EAnalyticsFlags::Facebook), EAnalyticsFlags::AppMetrica | EAnalyticsFlags::Firebase);
    auto value = EAnalyticsFlags::NONE;
    // Unlike Remove, this changes its second argument in place.
    EnumExtensions::Inject(EAnalyticsFlags::Firebase, value);
    EXPECT_EQ(value, EAnalyticsFlags::Firebase);
    EXPECT_TRUE(EnumExtensions::Has(EAnalyticsFlags::ALL, EAnalyticsFlags::Appodeal));
    // The value is random, so the test can only ask that it is one the enum's table declares.
    EXPECT_TRUE(EnumTable(EAnalyticsFlags{}).Has(EnumExtensions::RandomEnum<EAnalyticsFlags>()));
    // ALL has all bits set, which reads as -1 when taken as a signed number.
    EXPECT_EQ(EnumValue::Of(EAnalyticsFlags::ALL).Signed, -1);
}
