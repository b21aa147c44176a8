// The chest levels on the way through the game and their reward ids.
#include <gtest/gtest.h>

#include "MetaWorld.h"
#include "meta/LevelsChestsController.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"

using namespace Vantor;
using Testing::MetaWorld;

namespace {

Words::LevelItemPtr Level(int location, int level) {
    return ApplicationController::SimpleLevelsManager()->GetLevelItem(location, level);
}

std::string Id(const Words::LevelItemPtr& level) {
    return level ? Words::LevelItemExtensions::LevelIndexString(*level) : "none";
}

}  // namespace

TEST(LevelsChestsTest, WalksToTheNearestChestLevelInGameOrder) {
    MetaWorld world;  // chests on 1_5 and 2_2 (the 10th level of the game); 8 + 4 levels
    ApplicationController::SimpleLevelsManager()->Initialize(false, nullptr);
    struct Case {
        int location, level;
        bool forward;
        const char* found;
        int distance;
    };
    const Case cases[] = {
        {1, 7, true, "2_2", 3},   // across the location border
        {2, 2, false, "1_5", 5},
        {1, 3, false, "none", 2},  // to the first level of the game
        {1, 5, true, "2_2", 5},    // a chest level looks past itself
        {2, 3, true, "none", 1},   // to the last level of the game
        {1, 1, false, "none", 0},
    };
    for (const auto& c : cases) {
        int distance = -1;
        const auto from = Level(c.location, c.level);
        ASSERT_TRUE(from);
        EXPECT_EQ(Id(LevelsChestsController::GetNextRewardedLevel(from, c.forward, distance)), c.found) << Id(from);
        EXPECT_EQ(distance, c.distance) << Id(from);
        EXPECT_EQ(LevelsChestsController::GetChestItemDistance(from, c.forward), c.distance) << Id(from);
    }
}

TEST(LevelsChestsTest, ChestLevelsAndTheirRewardIds) {
    MetaWorld world;
    ApplicationController::SimpleLevelsManager()->Initialize(false, nullptr);
    EXPECT_TRUE(LevelsChestsController::HasRewardOnLevel(Level(1, 5)));
    EXPECT_EQ(LevelsChestsController::GetRewardId(Level(2, 2)), "level_chest_2");
    EXPECT_FALSE(LevelsChestsController::HasRewardOnLevel(Level(1, 4)));
    EXPECT_FALSE(LevelsChestsController::HasRewardOnLevel(nullptr));
    EXPECT_EQ(LevelsChestsController::GetRewardId(nullptr), "");
    int distance = -1;
    EXPECT_FALSE(LevelsChestsController::GetNextRewardedLevel(nullptr, true, distance));
    EXPECT_EQ(distance, 0);
}
