// The letter wheel: placement, the fly-in, shuffles, letter lookups, hit tests, wiggles and a
// second level on the same wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "WheelWorld.h"
#include "foundation/GameEventsManager.h"

using namespace Vantor;
using namespace Vantor::Words;
using Vantor::Testing::LevelWithLetters;
using Vantor::Testing::Near;
using Vantor::Testing::WheelWorld;

namespace {

std::u32string LettersOf(const std::vector<UISelectableLetterItem*>& items) {
    std::u32string letters;
    for (const auto* item : items) letters += item->Letter();
    return letters;
}

// A second overload is needed because a vector of item pointers does not convert to a vector of
// interface pointers.
std::u32string LettersOf(const std::vector<ILetterObject*>& items) {
    std::u32string letters;
    for (const auto* item : items) letters += item->Letter();
    return letters;
}

// Takes its text by value, so the caller's string keeps its order. Comparing two sorted strings
// checks the same letters with the same repeats, whatever order the wheel put them in.
std::u32string Sorted(std::u32string text) {
    std::sort(text.begin(), text.end());
    return text;
}

// Angles run counter-clockwise from the positive x axis, and z is not checked. For example, 72
// degrees on radius 206 gives about (63.66, 195.92).
void ExpectAt(engine::Vector3 position, double degrees, float radius) {
    const double angle = degrees * std::numbers::pi / 180.0;
    EXPECT_NEAR(position.x, std::cos(angle) * radius, 0.01) << degrees;
    EXPECT_NEAR(position.y, std::sin(angle) * radius, 0.01) << degrees;
}

class LetterWheelTest : public ::testing::Test {
protected:
    // Stops before the fly-in, so the letters are still at their waiting places, unlike after
    // WheelWorld::MakeWheel. It also leaves world.wheel unset, so world.Item and world.At, which
    // read that pointer, must not be used with a wheel made here.
    UISelectableLettersContainer* Fresh(const std::u32string& letters) {
        auto* wheel = UISelectableLettersContainerPrefab::Build(world.canvas);
        wheel->SetRadius(206);
        wheel->Initialize(LevelWithLetters(letters));
        return wheel;
    }

    WheelWorld world;
};

}  // namespace

TEST_F(LetterWheelTest, FiveLettersSitAtEqualAnglesAndWaitForTheFlyInOnAHalfCircleOutside) {
    auto* wheel = Fresh(U"WORDS");
    const auto items = wheel->LettersItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(Sorted(LettersOf(items)), Sorted(U"WORDS"));
    for (size_t i = 0; i < 5; ++i) {
        // These are the places where the letters come to rest, not where they set out from: 360 /
        // 5 = 72 degrees apart.
        ExpectAt(wheel->StartLettersPositions()[i], 72.0 * static_cast<double>(i), 206);
        // The waiting places are 180 / 5 = 36 degrees apart, at -153, -117, -81, -45 and -9. All
        // the angles are negative, so this half circle lies below the wheel's centre.
        ExpectAt(items[i]->GetTransform()->LocalPosition(), -153.0 + 36.0 * static_cast<double>(i), 1000);
        EXPECT_FALSE(items[i]->IsSelected());
        EXPECT_EQ(items[i]->GetGameObject()->Name(), "UISelectableLetterItem_" + UnicodeText::ToUtf8(items[i]->Letter()));
    }
}

TEST_F(LetterWheelTest, TheFlyInTakesItsTimeAndAShuffleAskedMeanwhileIsAnsweredAtOnce) {
    auto* wheel = Fresh(U"CAT");
    int flownIn = 0, shuffled = 0;
    wheel->AnimateTable([&] { ++flownIn; });
    // One sound serves the whole fly-in, not one for each of the three letters.
    EXPECT_EQ(world.SoundNames(), std::vector<std::string>{"letter_appear_fly"});
    world.Advance(0.5);
    const auto items = wheel->LettersItems();
    const engine::Vector3 halfway = items[0]->GetTransform()->LocalPosition();
    wheel->ShufflePos(0, [&] { ++shuffled; });
    // The caller gets its answer within the call, so code waiting for a shuffle is not left
    // hanging while the letters fly in.
    EXPECT_EQ(shuffled, 1);
    EXPECT_EQ(flownIn, 0);
    world.Advance(0.45);
    EXPECT_EQ(flownIn, 0);
    // The letter has moved on since the request, so answering the shuffle did not stop the fly-in.
    // It ends between 0.95 s and 1.05 s.
    EXPECT_FALSE(Near(items[0]->GetTransform()->LocalPosition(), halfway));
    world.Advance(0.1);
    EXPECT_EQ(flownIn, 1);
    // The items were listed before the shuffle was asked for, so finding each at the place of its
    // old index shows that the order was left alone.
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(Near(items[i]->GetTransform()->LocalPosition(), wheel->StartLettersPositions()[i])) << i;
}

TEST_F(LetterWheelTest, AShuffleKeepsTheLettersAndListsThemByTheirNewPlaces) {
    auto* wheel = world.MakeWheel(U"ABCDEFG");
    const std::u32string before = LettersOf(wheel->LettersItems());
    int done = 0;
    wheel->ShufflePos(0.2f, [&] { ++done; });
    // The delay of 0.2 s comes on top of the shuffle's own time; this stops 0.05 s before the end
    // and the next advance goes 0.05 s past it.
    world.Advance(0.2 + wheel->TimeShuffle() - 0.05);
    EXPECT_EQ(done, 0);
    world.Advance(0.1);
    ASSERT_EQ(done, 1);
    // Fetched again because the list is reordered to match the new places: item i must now stand
    // at place i.
    const auto items = wheel->LettersItems();
    // The shuffle has to give a different order. Seven distinct letters have 5040 orders, so even
    // a blind draw would rarely repeat the old one.
    EXPECT_NE(LettersOf(items), before);
    EXPECT_EQ(Sorted(LettersOf(items)), Sorted(before));
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(Near(items[i]->GetTransform()->LocalPosition(), wheel->StartLettersPositions()[i])) << i;
    // The expected sources follow the wheel's order and not that of the word asked for. If the
    // wheel read DBGACEF, GAD would give DGA.
    std::u32string expected;
    for (const char32_t letter : LettersOf(items))
        if (std::u32string(U"GAD").find(letter) != std::u32string::npos) expected += letter;
    EXPECT_EQ(LettersOf(wheel->GetAnimForCurrentLetters(U"GAD")), expected);
}

TEST_F(LetterWheelTest, WordLettersTakeEachWheelLetterOnceWhileTheFlightSourcesTakeEveryMatch) {
    auto* wheel = Fresh(U"AAB");
    const auto items = wheel->LettersItems();
    // The two A items in wheel order, needed to tell them apart below, where their letters look
    // the same.
    std::vector<UISelectableLetterItem*> as;
    for (auto* item : items)
        if (item->Letter() == U'A') as.push_back(item);
    ASSERT_EQ(as.size(), 2u);

    // Follows the order of the word: B, then the first A, nothing for X, which the wheel lacks,
    // then the second A. Missing letters are skipped and do not fail the lookup.
    const auto forWord = wheel->LettersForWord(U"BAXA");
    ASSERT_EQ(forWord.size(), 3u);
    EXPECT_EQ(LettersOf(forWord), U"BAA");
    EXPECT_EQ(forWord[1], as[0]);
    EXPECT_EQ(forWord[2], as[1]);
    // The third A finds no unused item left, so only two come back.
    EXPECT_EQ(wheel->LettersForWord(U"AAA").size(), 2u);

    // Here the word acts as a set of letters: both A items match the single A, and the result
    // keeps the wheel's order.
    const auto sources = wheel->GetAnimForCurrentLetters(U"BA");
    ASSERT_EQ(sources.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sources[i], items[i]);
    EXPECT_TRUE(wheel->GetAnimForCurrentLetters(U"XY").empty());
}

TEST_F(LetterWheelTest, OnlyPointsInsideTheLetterCircleHitIt) {
    world.MakeWheel(U"CAT");
    UISelectableLetterItem* item = world.Item(U'A');
    const float r = item->RaycastRadius();
    const engine::Vector2 centre = world.At(U'A');
    struct Case {
        engine::Vector2 offset;
        bool hit;
    };
    // The diagonal case lies inside the letter's square but outside its circle: 0.72 x 1.414 =
    // 1.018 of the radius. The last case shows that a point exactly on the edge is a miss.
    const Case cases[] = {{{0, 0}, true}, {{r - 1, 0}, true}, {{0, -(r - 1)}, true},
                          {{r * 0.72f, r * 0.72f}, false}, {{r, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(item->IsRaycastLocationValid(centre + c.offset, nullptr), c.hit) << c.offset.x << "," << c.offset.y;
        // The local point is stored for misses as well as hits.
        EXPECT_NEAR(item->LocalPoint().x, c.offset.x, 0.01);
    }
}

TEST_F(LetterWheelTest, AWrongWordWigglesEveryWheelLetterItUsesEvenOneAlreadyWiggling) {
    auto* wheel = world.MakeWheel(U"TEAMS");
    // T starts half a second ahead of the others, so it is in the middle of its wiggle when the
    // wrong word arrives.
    world.Item(U'T')->PlayDragAnim(false);
    world.Advance(0.5);
    GameEventsManager::LogActionHandler(EGameAction::WordWrong, std::string("TEA"));
    EXPECT_TRUE(world.HasLog("UISelectableLettersContainer -> OnWordMistakeHandler -> word = 'TEA'"));
    // Checked both ways: T, E and A must wiggle, while M and S must stay still.
    for (auto* item : wheel->LettersItems())
        EXPECT_EQ(item->IsWiggling(), std::u32string(U"TEA").find(item->Letter()) != std::u32string::npos);
    world.Advance(0.5);
    EXPECT_TRUE(world.Item(U'T')->IsWiggling());  // restarted: a full second from the wrong word
    // Now 1.05 s after the wrong word, so all the one-second wiggles are over and the panels must
    // be upright again.
    world.Advance(0.55);
    for (auto* item : wheel->LettersItems()) {
        EXPECT_FALSE(item->IsWiggling());
        EXPECT_NEAR(item->AnimPanel()->LocalEulerAngles().z, 0, 0.01);
    }
    // Other actions and data of another type do nothing.
    GameEventsManager::LogActionHandler(EGameAction::WordWrong, 7);
    GameEventsManager::LogActionHandler(EGameAction::LetterSelected, std::string("TEA"));
    for (auto* item : wheel->LettersItems()) EXPECT_FALSE(item->IsWiggling());
}

TEST_F(LetterWheelTest, ASecondLevelOnTheSameWheelShowsOnlyItsOwnLetters) {
    auto* wheel = Fresh(U"HOUSE");
    wheel->Initialize(LevelWithLetters(U"CAT"));
    const auto items = wheel->LettersItems();
    EXPECT_EQ(Sorted(LettersOf(items)), Sorted(U"CAT"));
    int active = 0;
    // Counts the objects under the wheel's root and not the item list, so a letter of HOUSE left
    // visible there would be noticed even if the list had forgotten it.
    for (int i = 0; i < wheel->RootTransform()->ChildCount(); ++i)
        if (wheel->RootTransform()->GetChild(i)->GetGameObject()->ActiveSelf()) ++active;
    EXPECT_EQ(active, 3);
    EXPECT_EQ(wheel->StartLettersPositions().size(), 3u);
}
