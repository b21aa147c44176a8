// The special levels' parameters: values read in order, too few values, food animals and playable
// values.
#include <gtest/gtest.h>

#include <stdexcept>

#include "puzzle/modes/SpecialFoodLevelParams.h"
#include "puzzle/modes/SpecialItemsLevelParams.h"
#include "puzzle/modes/SpecialScoreLevelParams.h"

namespace Vantor::Words {
namespace {

TEST(SpecialLevelParams, ValuesAreReadInOrderAndUnreadableOnesCountAsZero) {
    // Text that is not a number becomes 0 instead of an error, and the 0 then makes the level
    // unplayable.
    const SpecialItemsLevelParams items({"20", "a lot", "4"});
    EXPECT_EQ(items.Turns, 20);
    EXPECT_EQ(items.Items, 0);
    EXPECT_EQ(items.ItemsLimit, 4);
    EXPECT_FALSE(items.IsPlayable());

    // Surrounding blanks and a plus sign are accepted, and values beyond the two that are needed
    // do no harm.
    const SpecialScoreLevelParams score({" 12 ", "+300", "7", "9"});
    EXPECT_EQ(score.Turns, 12);
    EXPECT_EQ(score.Score, 300);
    EXPECT_TRUE(score.IsPlayable());

    // The first value does not fit a 32-bit int and counts as 0, as does the fraction, which is
    // not cut to 2. A negative number is kept as it is and left to IsPlayable.
    const SpecialItemsLevelParams big({"99999999999", "-3", "2.5"});
    EXPECT_EQ(big.Turns, 0);
    EXPECT_EQ(big.Items, -3);
    EXPECT_EQ(big.ItemsLimit, 0);
}

TEST(SpecialLevelParams, TooFewValuesAreAnError) {
    // Bee levels need three values and score levels two, so each list here is one short.
    EXPECT_THROW(SpecialItemsLevelParams({"20", "8"}), std::invalid_argument);
    EXPECT_THROW(SpecialScoreLevelParams({"20"}), std::invalid_argument);
    EXPECT_THROW(SpecialFoodLevelParams(std::vector<std::string>{}), std::invalid_argument);
    LevelItem level;
    // The braces matter: with parentheses this statement would declare a new variable called level
    // instead of constructing from the existing one.
    EXPECT_THROW(SpecialScoreLevelParams{level}, std::invalid_argument);
}

TEST(SpecialLevelParams, FoodAnimalByNameOrNumber) {
    struct Case {
        const char* text;
        ESpecialFoodAnimal animal;
    };
    // Names match only in their exact case, and a number selects the animal by its enum value.
    // Anything else, including empty text, gives NONE without an error.
    const Case cases[] = {
        {"PANDA", ESpecialFoodAnimal::PANDA}, {"3", ESpecialFoodAnimal::FISH},
        {"panda", ESpecialFoodAnimal::NONE},  {"zebra", ESpecialFoodAnimal::NONE},
        {"", ESpecialFoodAnimal::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpecialFoodLevelParams({"5", "1", c.text}).Animal, c.animal) << c.text;
}

TEST(SpecialLevelParams, PlayableValues) {
    struct Case {
        std::vector<std::string> items, food, score;
        bool playable;
    };
    // Each unplayable row spoils one value per level type. The third, for instance, has -1 bees,
    // -2 bad food and a target of -5, with the other values valid.
    const Case cases[] = {
        {{"10", "8", "4"}, {"5", "2", "CAT"}, {"3", "100"}, true},
        {{"0", "8", "4"}, {"0", "2", "CAT"}, {"0", "100"}, false},
        {{"10", "-1", "4"}, {"5", "-2", "CAT"}, {"3", "-5"}, false},
        {{"10", "8", "0"}, {"-5", "0", "CAT"}, {"3", "0"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpecialItemsLevelParams(c.items).IsPlayable(), c.playable);
        EXPECT_EQ(SpecialFoodLevelParams(c.food).IsPlayable(), c.playable);
        EXPECT_EQ(SpecialScoreLevelParams(c.score).IsPlayable(), c.playable);
    }
    // Bad food is the one amount that may be zero.
    EXPECT_TRUE(SpecialFoodLevelParams({"5", "0", "CAT"}).IsPlayable());
}

}  // namespace
}  // namespace Vantor::Words
