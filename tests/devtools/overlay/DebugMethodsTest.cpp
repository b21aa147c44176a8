// The developer actions on levels, locations, coins and saved data: each reward granted once, and
// what needs a current level.
#include <gtest/gtest.h>

#include <any>

#include "DevToolsWorld.h"
#include "devtools/DebugMethods.h"
#include "foundation/GameEventsManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LocationItem.h"
#include "shell/ScenesController.h"
#include "engine/platform/MemoryPrefsStore.h"

using namespace Vantor;
using Vantor::Testing::DevToolsWorld;

namespace {

// Counts only levels in the completed state; a current or locked one adds nothing. The location
// must not be null.
int CompletedCount(const Words::LocationItemPtr& location) {
    int count = 0;
    for (const auto& level : location->Levels()) count += level->IsCompleted() ? 1 : 0;
    return count;
}

}  // namespace

TEST(DebugMethodsTest, CompletingLevelsStaysInTheLocationGrantsEachRewardOnceAndOpensTheLevelReached) {
    // Each newly completed level brings 10 coins. From "1_3" with a count of 3, levels 3, 4 and 5
    // are completed for 30 coins and "1_6" opens. From "1_7" with 5, only levels 7 and 8 are left,
    // so 20 coins are granted and location 2 stays untouched.
    const struct {
        const char* start;
        int count;
        int completed;  // in location 1
        int coins;
        const char* opened;
    } cases[] = {
        {"1_7", 5, 2, 20, "1_8"},  // ran out of levels: the location's last level opens
        {"1_2", 0, 0, 0, "1_2"},
        {"1_1", 1, 1, 10, "1_2"},
        {"1_3", 3, 3, 30, "1_6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // A new world for each case keeps the completed levels and coins of one case out of the
        // next.
        DevToolsWorld world;
        // The wallet is compared by its difference, so the starting balance does not matter.
        const int coins = DevToolsWorld::Coins();
        DebugMethods::CompleteNextLevels(DevToolsWorld::Level(c.start), c.count);
        EXPECT_EQ(CompletedCount(DevToolsWorld::Levels().GetLocation(1)), c.completed);
        EXPECT_EQ(CompletedCount(DevToolsWorld::Levels().GetLocation(2)), 0);
        EXPECT_EQ(DevToolsWorld::Coins() - coins, c.coins);
        ASSERT_FALSE(world.launched.empty());
        EXPECT_EQ(world.launched.front(), c.opened);
    }
}

TEST(DebugMethodsTest, AnAlreadyCompletedLevelGrantsNoCoinsButIsStillRewarded) {
    DevToolsWorld world;
    int rewarded = 0;
    // The listener holds a reference to a local counter, so it has to be removed before the test
    // returns.
    const auto token = GameEventsManager::onHappenedGlobalAction.Add([&](EGameAction action, const std::any&) {
        rewarded += action == EGameAction::Level_Rewarded ? 1 : 0;
    });
    const auto level = DevToolsWorld::Level("1_4");
    level->SetState(Words::ELevelState::Completed, true);
    // Read after the level is completed by hand, so that only what CompleteNextLevels does to the
    // wallet is measured.
    const int coins = DevToolsWorld::Coins();
    DebugMethods::CompleteNextLevels(level, 1);
    EXPECT_EQ(DevToolsWorld::Coins(), coins);
    EXPECT_EQ(rewarded, 1);
    GameEventsManager::onHappenedGlobalAction.Remove(token);
}

TEST(DebugMethodsTest, ActionsOnTheCurrentLevelNeedALevelsManagerWithACurrentLevel) {
    DevToolsWorld world;
    // With no manager there is no current level, so the three calls have to return without
    // launching a level.
    ApplicationController::SetCurrentLevelsManager(nullptr);
    DebugMethods::CompleteNextLevels(3);
    DebugMethods::GoToNextLevel();
    DebugMethods::RestartLevel();
    EXPECT_TRUE(world.launched.empty());

    // Levels() also makes the manager the current one again, which undoes the null set above.
    Words::LevelsManager& levels = DevToolsWorld::Levels();
    levels.SetCurrentLevel(levels.GetLastGameLevelItem());  // the last level of the game
    DebugMethods::GoToNextLevel();
    EXPECT_TRUE(world.launched.empty());
    // Location 1 has 8 levels, so the one after "1_8" is "2_1".
    levels.SetCurrentLevel(DevToolsWorld::Level("1_8"));
    DebugMethods::GoToNextLevel();  // crosses into the next location
    EXPECT_EQ(world.launched, (std::vector<std::string>{"2_1"}));
}

TEST(DebugMethodsTest, ALocationOpensAtItsFirstLevelNotCompletedOrItsLastWhenAllAre) {
    DevToolsWorld world;
    Words::LevelsManager& levels = DevToolsWorld::Levels();
    const auto second = levels.GetLocation(2);
    DebugMethods::SetLocation(second);  // every level locked: the first
    // With all four levels completed there is none left to play, so the last, "2_4", opens.
    for (const auto& level : second->Levels()) level->SetState(Words::ELevelState::Completed, false);
    DebugMethods::SetLocation(second);
    // The fourth level is still completed from the loop above. The choice is thus the first level
    // that is not completed, "2_2", and not the one after the last completed.
    second->Levels()[0]->SetState(Words::ELevelState::Completed, false);
    second->Levels()[1]->SetState(Words::ELevelState::Current, false);
    second->Levels()[2]->SetState(Words::ELevelState::Locked, false);
    DebugMethods::SetLocation(second);
    DebugMethods::SetLocation(nullptr);
    // One entry for each call with a location, in order; the null call adds none.
    EXPECT_EQ(world.launched, (std::vector<std::string>{"2_1", "2_4", "2_2"}));
}

TEST(DebugMethodsTest, ClearingTheLastLevelDataRemovesItsThreeKeysForTheCurrentLanguage) {
    DevToolsWorld world;
    const EPlayerPrefsKey keys[] = {EPlayerPrefsKey::last_saved_level, EPlayerPrefsKey::last_saved_level_state,
                                    EPlayerPrefsKey::current_level_time};
    for (EPlayerPrefsKey key : keys) PlayerPrefsManager::SetString(key, "x", true, true);
    // A key outside the three, stored in the same way, shows that the clearing does not take
    // everything.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::locations, "1", "{}", true, true);
    DebugMethods::ClearLastLevelData();
    for (EPlayerPrefsKey key : keys) EXPECT_FALSE(PlayerPrefsManager::HasKey(key, {}, true)) << ToString(key);
    EXPECT_TRUE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::locations, "1", true));
    DebugMethods::SetLevel(DevToolsWorld::Level("1_3"), false);
    EXPECT_EQ(world.launched, (std::vector<std::string>{"1_3"}));
}

TEST(DebugMethodsTest, CoinsAreAddedWithTheDeveloperReason) {
    DevToolsWorld world;
    const int coins = DevToolsWorld::Coins();
    DebugMethods::AddCoins(9999);
    EXPECT_EQ(DevToolsWorld::Coins(), coins + 9999);
}

TEST(DebugMethodsTest, ClearingTheSavedDataDeletesEverythingAndReloads) {
    DevToolsWorld world;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::coins, 50);
    // One key of the enum and one bare key, as the developer switches use, so that both kinds are
    // seen to go.
    PlayerPrefsManager::SetStoredInt("ForceDailyReward", 1, true);
    DebugMethods::ClearAppData();
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::coins));
    EXPECT_FALSE(PlayerPrefsManager::HasKey(std::string("ForceDailyReward")));
    // Checks the committed store too: a deletion made only in memory would leave the old values
    // for the next start.
    EXPECT_TRUE(world.Prefs().Committed().empty());
}

TEST(DebugMethodsTest, OpeningAndClosingAllLevelsSavesEveryLocation) {
    DevToolsWorld world;
    Words::LevelsManager& levels = DevToolsWorld::Levels();
    DebugMethods::OpenAllLevels();
    // The fixture's locations have 8 and 4 levels, so these counts mean all of them.
    EXPECT_EQ(CompletedCount(levels.GetLocation(1)), 8);
    EXPECT_EQ(CompletedCount(levels.GetLocation(2)), 4);
    EXPECT_TRUE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::locations, "2", true));
    DebugMethods::CloseAllLevels();
    EXPECT_EQ(CompletedCount(levels.GetLocation(1)), 0);
    // Closing locks even the very first level; it is not left as the current one.
    EXPECT_EQ(levels.GetLocation(1)->Levels()[0]->State(), Words::ELevelState::Locked);
}

TEST(DebugMethodsTest, LocationJumpsCompleteResetOrLeaveALocation) {
    DevToolsWorld world;
    Words::LevelsManager& levels = DevToolsWorld::Levels();
    const auto first = levels.GetLocation(1);
    DebugMethods::NextLocation(first);  // the first level of the next location, made current
    EXPECT_EQ(world.launched, (std::vector<std::string>{"2_1"}));
    EXPECT_EQ(CompletedCount(first), 8);
    DebugMethods::NextLocation(levels.GetLocation(2));  // no location after the last
    // Still the one launch from before: the call for the last location opened nothing.
    EXPECT_EQ(world.launched.size(), 1u);

    DebugMethods::ResetLocation(first);  // its saved progress goes: read again, nothing is completed
    // The location is fetched again and "first" is not reused, because the reset reads the
    // progress anew and the old pointer may no longer be the manager's location.
    EXPECT_EQ(CompletedCount(levels.GetLocation(1)), 0);
    EXPECT_EQ(Words::LevelItemExtensions::LevelIndexString(*levels.CurrentLevel), "1_1");

    DebugMethods::CompleteLocation(levels.GetLocation(1));  // all but the last, which is current
    const auto location = levels.GetLocation(1);
    // Seven of the eight are completed; the eighth is left as the current level, to be played.
    EXPECT_EQ(CompletedCount(location), 7);
    EXPECT_EQ(location->GetLastLevelItem()->State(), Words::ELevelState::Current);
    // Null is accepted by both and has no result to check: the test passes if the calls return.
    DebugMethods::ResetLocation(nullptr);
    DebugMethods::CompleteLocation(nullptr);
}
