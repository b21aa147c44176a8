// Level ids: parsing with its fallback, location order, and comparisons with empty texts.
#include <gtest/gtest.h>
#include "LevelFixtures.h"
#include "puzzle/LevelItemExtensions.h"

using namespace Vantor::Words;

// A text needs exactly two parts to be read: "12" and "1_2_3" fall back whole to 1_1. With two
// parts the halves fall back separately, so "3_x" keeps location 3 and "x_7" keeps level 7. Zero
// is a readable number, not a failure: "0_3" stays {0, 3}.
TEST(LevelIdTest, ParsesIdTextsAndFallsBackToOneOne) {
    const struct {
        const char* text;
        LevelPosition expected;
    } cases[] = {
        {"1_1", {1, 1}}, {"", {1, 1}},   {"12", {1, 1}},      {"3_x", {3, 1}},
        {"1_2_3", {1, 1}}, {"10_12", {10, 12}}, {"x_7", {1, 7}}, {"0_3", {0, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelItemExtensions::ParseLevelIndexString(c.text), c.expected) << c.text;
    EXPECT_EQ(LevelItemExtensions::LevelIndexString(10, 2), "10_2");
}

// The order is not plain numeric order of locations: 0_3 against 5_1 gives 1 although 0 is less
// than 5. Swapping the sides must flip the sign.
TEST(LevelIdTest, LocationZeroOrdersAfterEveryOtherLocation) {
    const LevelItem freeGame = Level(0, 3);
    const LevelItem later = Level(5, 1);
    EXPECT_EQ(LevelItemExtensions::CompareTo(&freeGame, &later), 1);
    EXPECT_EQ(LevelItemExtensions::CompareTo(&later, &freeGame), -1);
    EXPECT_EQ(LevelItemExtensions::CompareTo(&later, "5_1"), 0);
    EXPECT_EQ(LevelItemExtensions::CompareTo(&later, "5_2"), -1);
    EXPECT_EQ(LevelItemExtensions::CompareTo(&later, "4_9"), 1);
    EXPECT_EQ(LevelItemExtensions::CompareTo(nullptr, &later), -1);
    // The cast names the level overload, since the second argument may also be a text. A missing
    // level sorts before a real one from either side.
    EXPECT_EQ(LevelItemExtensions::CompareTo(&later, static_cast<const LevelItem*>(nullptr)), 1);
}

TEST(LevelIdTest, CompareLevelToTreatsEmptyTextsAsSmallest) {
    EXPECT_EQ(LevelItemExtensions::CompareLevelTo("", "2_1"), -1);
    EXPECT_EQ(LevelItemExtensions::CompareLevelTo("2_1", ""), 1);
    EXPECT_EQ(LevelItemExtensions::CompareLevelTo("2_1", "2_1"), 0);
    // The parts compare as numbers. As plain text "2_10" would come before "2_9", because '1'
    // sorts before '9'.
    EXPECT_EQ(LevelItemExtensions::CompareLevelTo("2_10", "2_9"), 1);
}

TEST(LevelIdTest, EqualsNeedsBothSidesAndAnId) {
    const LevelItem level = Level(2, 4);
    EXPECT_TRUE(level.Equals("2_4"));
    EXPECT_FALSE(level.Equals(""));
    EXPECT_FALSE(level.Equals(static_cast<const LevelItem*>(nullptr)));
    EXPECT_TRUE(level.Equals(LevelPosition{2, 4}));
    // Nothing stored reads as "0_0", which no real level equals.
    EXPECT_FALSE(level.Equals("0_0"));
}
