// The levels manager: start and repaired progress, next and previous levels, lookups, the current
// level, location completion and resumed words.
#include <gtest/gtest.h>
#include "PuzzleWorld.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/TutorialData.h"
#include "puzzle/CurrentLevelController.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/CloudSaveManager.h"
#include "shell/ApplicationController.h"
#include "shell/CrossSceneController.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {
// Short aliases keep the expected state tables below readable as one row per location.
constexpr auto L = ELevelState::Locked;
constexpr auto C = ELevelState::Completed;
constexpr auto Cur = ELevelState::Current;

// Level states of every location, then the locations' own states.
std::vector<std::vector<ELevelState>> States(const LevelsManager& manager) {
    // The result has one row more than there are locations. With the fixture that is rows of 3, 3
    // and 2 levels, then a row of 3 location states, so the last row must not be read as a fourth
    // location.
    std::vector<std::vector<ELevelState>> states;
    std::vector<ELevelState> locations;
    for (const auto& location : manager.GetLocations()) {
        std::vector<ELevelState> levels;
        for (const auto& level : location->Levels()) levels.push_back(level->State());
        states.push_back(levels);
        locations.push_back(location->LocationState());
    }
    states.push_back(locations);
    return states;
}

// A missing level becomes the text "none", so the tables can hold it beside real ids and no null
// is dereferenced.
std::string Id(const LevelItemPtr& level) { return level ? LevelItemExtensions::LevelIndexString(*level) : "none"; }

// Writes raw progress text under the location's number, past the model's own saving. It has to run
// before Initialize, which builds the states from what is stored.
void SaveProgress(int location, const std::string& json) {
    PlayerPrefsManager::SetString(EPlayerPrefsKey::locations, std::to_string(location), json, true, true);
}
}  // namespace

TEST(LevelsManagerTest, FreshInstallStartsAtTheFirstLevel) {
    PuzzleWorld world;
    SimpleLevelsManager manager;
    manager.Initialize(false, nullptr);
    EXPECT_EQ(Id(manager.CurrentLevel), "1_1");
    // The last row matters too: starting at 1_1 makes location 1 itself Current while the other
    // two stay Locked.
    EXPECT_EQ(States(manager), (std::vector<std::vector<ELevelState>>{{Cur, L, L}, {L, L, L}, {L, L}, {Cur, L, L}}));
    EXPECT_EQ(manager.LocationsCount(), 3);
    EXPECT_EQ(manager.CurrentLocation()->LocationIndex(), 1);
}

// In the stored numbers 0 is Locked, 2 is Current and 3 is Completed. Location 1 is stored as
// completed with an empty level map, which still completes its three levels. Location 2 stops at
// its third level, so 2_3 becomes the current one and what follows it is locked.
TEST(LevelsManagerTest, SavedProgressIsRepairedAroundTheFirstAvailableLevel) {
    PuzzleWorld world;
    SaveProgress(1, R"({"LocationState":3,"LevelStates":{}})");
    SaveProgress(2, R"({"LocationState":2,"LevelStates":{"1":3,"2":3,"3":2}})");
    // A stray completed level after the current one is locked again.
    SaveProgress(3, R"({"LocationState":0,"LevelStates":{"1":3}})");
    SimpleLevelsManager manager;
    bool called = false;
    // The callback captures a local by reference and is expected to have run by the time
    // Initialize returns.
    manager.Initialize(false, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Id(manager.CurrentLevel), "2_3");
    EXPECT_EQ(States(manager), (std::vector<std::vector<ELevelState>>{{C, C, C}, {C, C, Cur}, {L, L}, {C, Cur, L}}));
}

// A step past the end of a location lands on the first level of the next one, and a step back
// lands on the last level of the previous one: 1_3 leads to 2_1 and 2_1 leads back to 1_3. The two
// ends of the game give no level instead of wrapping round.
TEST(LevelsManagerTest, NextAndPreviousLevelsCrossLocations) {
    PuzzleWorld world;
    SimpleLevelsManager manager;
    manager.Initialize(false, nullptr);
    const struct {
        const char* level;
        const char* next;
        const char* previous;
    } cases[] = {
        {"1_1", "1_2", "none"}, {"1_3", "2_1", "1_2"}, {"2_1", "2_2", "1_3"}, {"3_2", "none", "3_1"},
    };
    for (const auto& c : cases) {
        const auto level = manager.GetLevelItem(c.level);
        EXPECT_EQ(Id(manager.GetNextLevelItem(level)), c.next) << c.level;
        EXPECT_EQ(Id(manager.GetPreviousLevelItem(level)), c.previous) << c.level;
    }
    EXPECT_TRUE(manager.IsLevelTheFirstInGame(manager.GetLevelItem("1_1")));
    EXPECT_TRUE(manager.IsLevelTheLastInGame(manager.GetLevelItem("3_2")));
    EXPECT_FALSE(manager.IsLevelTheLastInGame(manager.GetLevelItem("2_3")));
    EXPECT_EQ(Id(manager.GetLastGameLevelItem()), "3_2");
}

TEST(LevelsManagerTest, LookupsClampPastTheEndAndFindUids) {
    PuzzleWorld world;
    SimpleLevelsManager manager;
    manager.Initialize(false, nullptr);
    // Both halves clamp: location 9 becomes 3, the last one, and level 99 becomes 2, its last
    // level. For "2_99" the location exists, so the level alone is clamped. An unreadable text
    // gives 1_1, the same fallback as the id parser.
    EXPECT_EQ(Id(manager.GetLevelItem("9_99")), "3_2");
    EXPECT_EQ(Id(manager.GetLevelItem("2_99")), "2_3");
    EXPECT_EQ(Id(manager.GetLevelItem("bad")), "1_1");
    for (int uid = 1; uid <= 8; ++uid) EXPECT_EQ(manager.GetLevelItem(uid)->LevelUID, uid);
    // Lookup by uid does not clamp. The fixture has 3 + 3 + 2 = 8 levels with uids 1 to 8, so uid
    // 9 finds nothing.
    EXPECT_FALSE(manager.GetLevelItem(9));
    EXPECT_FALSE(manager.GetLevelItem(0, 1));  // no location 0 among the Simple ones
}

TEST(LevelsManagerTest, MakingALevelCurrentStoresItOnlyWhenNotCompleted) {
    PuzzleWorld world;
    SimpleLevelsManager manager;
    manager.Initialize(false, nullptr);
    const auto level = manager.GetLevelItem("1_2");
    manager.SetCurrentLevel(level);
    // The shared cross-scene slot must hold the same object as the manager's list, not a copy, or
    // later state changes would not be seen on both sides.
    EXPECT_EQ(CrossSceneController::LevelItem(), level);
    EXPECT_EQ(level->State(), Cur);
    EXPECT_EQ(manager.LoadCurrentLevelUID(), 2);
    // The record is parsed directly to fix its key names, which saved games depend on. State is
    // left out of it: level states are kept in the location's progress under another key.
    const auto stored = nlohmann::json::parse(PlayerPrefsManager::GetString(EPlayerPrefsKey::current_level, "", true));
    EXPECT_EQ(stored["level_uid"], 2);
    EXPECT_EQ(stored["table_style"], 2);
    EXPECT_EQ(stored["IsValid"], true);
    EXPECT_FALSE(stored.contains("State"));

    const auto done = manager.GetLevelItem("1_1");
    // With false the state changes in memory without saving the location's progress.
    done->SetState(C, false);
    manager.SetCurrentLevel(done);
    EXPECT_EQ(done->State(), C);
    // Selecting the completed 1_1 neither turns it back to Current nor replaces the stored record,
    // which still names uid 2, the level 1_2.
    EXPECT_EQ(manager.LoadCurrentLevelUID(), 2);
    EXPECT_TRUE(world.World().HasLog("LevelsManager -> SetCurrentLevel -> levelItem = '1_1'"));
}

TEST(LevelsManagerTest, StoredCurrentLevelIsRestoredOnTheListObject) {
    PuzzleWorld world;
    {
        // The first manager lives in its own scope, so what the second one finds has to come from
        // the stored preferences of the same world.
        SimpleLevelsManager first;
        first.Initialize(false, nullptr);
        first.SetCurrentLevel(first.GetLevelItem("1_3"));
    }
    // Without dropping this instance, the second manager could be given locations already touched
    // by the first, and the test would not show that the level was restored from storage.
    LocationsConfigs::ResetInstance();
    SimpleLevelsManager manager;
    manager.Initialize(false, nullptr);
    const auto level = manager.GetLevelItem("1_3");
    EXPECT_EQ(level->State(), Cur);
    // This compares pointers: the restored current level must be the object in the location's
    // list, not a separate one read from the stored record.
    EXPECT_EQ(manager.GetLocation(1)->Levels().back(), level);
    EXPECT_TRUE(level->IsTheLastInLocation());

    // A stored level of a location that no longer exists is deleted.
    auto gone = LevelItem::FromJson(level->ToJson());
    // The copy made through JSON is a separate object, so moving it to location 7 leaves the
    // listed 1_3 as it was.
    gone->LocationIndex = 7;
    manager.SaveCurrentLevel(gone);
    manager.CheckCurrentLevel();
    // Minus one is the uid read when no current level is stored, which shows that the check
    // removed the record.
    EXPECT_EQ(manager.LoadCurrentLevelUID(), -1);
    EXPECT_FALSE(manager.LoadCurrentLevel());
}

TEST(LevelsManagerTest, CompletingTheLastLevelCompletesItsLocation) {
    PuzzleWorld world;
    SimpleLevelsManager manager;
    manager.Initialize(false, nullptr);
    // The levels are completed in order, and the location turns Completed with the third one
    // without a separate call for it.
    for (const char* id : {"1_1", "1_2", "1_3"}) manager.SetLevelAsCompleted(manager.GetLevelItem(id));
    EXPECT_EQ(manager.GetLocation(1)->LocationState(), C);
    // This form of HasLog also checks the severity: completing a level is logged as a warning, not
    // as a plain message.
    EXPECT_TRUE(world.World().HasLog(engine::LogType::Warning, "LevelsManager -> SetLevelAsCompleted -> levelItem = '1_3'"));
    SimpleLevelsManager reread;
    // As above, a fresh instance makes the second manager rely on saved progress. It starts at
    // 2_1, so completing levels must have stored the result without an explicit save.
    LocationsConfigs::ResetInstance();
    reread.Initialize(false, nullptr);
    EXPECT_EQ(Id(reread.CurrentLevel), "2_1");
}

TEST(LevelsManagerTest, OpeningLevelsJumpsProgressAndFinishesTheFirstTutorials) {
    PuzzleWorld world;
    SimpleLevelsManager manager;
    manager.Initialize(false, nullptr);
    // Jumping to 3_2 completes the levels before it and makes 3_2 itself Current. The location row
    // follows: 1 and 2 are Completed, 3 is Current.
    manager.OpenLevels(3, 2, true);
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::last_saved_level, "", true), "3_2");
    EXPECT_EQ(States(manager), (std::vector<std::vector<ELevelState>>{{C, C, C}, {C, C, C}, {C, Cur}, {C, C, Cur}}));
    // The completion mark is separate from the state. The jump sets it for the two locations it
    // passes, and location 3 stays unmarked because it is still being played.
    EXPECT_TRUE(manager.GetLocation(1)->MarkAsCompleted());
    EXPECT_TRUE(manager.GetLocation(2)->MarkAsCompleted());
    EXPECT_FALSE(manager.GetLocation(3)->MarkAsCompleted());
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstHint));
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstShuffle));

    // Closing leaves even 1_1 and location 1 Locked, unlike a fresh install, where both are
    // Current.
    manager.CloseAllLevels();
    EXPECT_EQ(States(manager), (std::vector<std::vector<ELevelState>>{{L, L, L}, {L, L, L}, {L, L}, {L, L, L}}));
    manager.OpenAllLevels();
    EXPECT_EQ(States(manager), (std::vector<std::vector<ELevelState>>{{C, C, C}, {C, C, C}, {C, C}, {C, C, C}}));
}

TEST(LevelsManagerTest, WordsStateIsResumedOnlyForTheLastSavedLevel) {
    PuzzleWorld world;
    SimpleLevelsManager manager;
    manager.Initialize(false, nullptr);
    const auto level = manager.GetLevelItem("1_2");
    // Before a first save no level counts as the last saved one, and the words state reads as an
    // empty text.
    EXPECT_FALSE(CurrentLevelController::IsLastSavedLevelEqualTo(level.get()));
    EXPECT_EQ(CurrentLevelController::LoadLevelState(level.get()), "");

    CurrentLevelController::SaveLevelState(level.get(), R"([{"Word":"DOG","CurrentState":"D**"}])");
    EXPECT_TRUE(CurrentLevelController::IsLastSavedLevelEqualTo(level.get()));
    EXPECT_EQ(CurrentLevelController::LoadLevelState(level.get()), R"([{"Word":"DOG","CurrentState":"D**"}])");
    // One saved state exists at a time and belongs to the level that wrote it. Handing it to 1_3
    // would put the words of 1_2 on the wrong board.
    EXPECT_EQ(CurrentLevelController::LoadLevelState(manager.GetLevelItem("1_3").get()), "");

    PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_time, 40, true, true);
    CurrentLevelController::SaveLevelState(level.get(), "");
    // Saving an empty state restarts the level's time: 40 becomes 0. The default of -1 tells a
    // stored zero from a removed key.
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::current_level_time, -1, true), 0);

    // A state and a time are written again so that the delete has both keys to remove. The two
    // must go together, or a new attempt would begin with the old time.
    CurrentLevelController::SaveLevelState(level.get(), "[]");
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_time, 40, true, true);
    CurrentLevelController::DeleteLevelState();
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::last_saved_level_state, {}, true));
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::current_level_time, {}, true));
}

// The registered manager is used here instead of a local one, because the distance call and the
// cloud record reach the locations without being given a manager. From 1_2 to 2_3 the steps are
// 1_3, 2_1, 2_2 and 2_3, which makes 4.
TEST(LevelsManagerTest, TheRegisteredSimpleManagerServesDistancesAndTheCloudRecord) {
    PuzzleWorld world;
    SimpleLevelsManager* manager = ApplicationController::SimpleLevelsManager();
    ASSERT_EQ(ApplicationController::GetLevelManager(ELocationType::Simple), manager);
    EXPECT_FALSE(ApplicationController::GetLevelManager(ELocationType::FreeGame));
    manager->Initialize(false, nullptr);
    // Distances run over the locations of the level's own manager.
    EXPECT_EQ(LevelItemExtensions::GetDistance(manager->GetLevelItem("1_2").get(), "2_3"), 4);
    manager->OpenLevels(2, 2, false);
    CurrentLevelController::SaveLastSavedLevel(manager->GetLevelItem("2_2").get());

    auto& cloud = CloudSaves::CloudSaveManager::Instance();
    cloud.LoadGame();
    // Three levels of location 1 come first, so the second level of location 2 has uid 3 + 2 = 5.
    EXPECT_EQ(cloud.GetSavedLevelUID(), 5);  // the first available level, 2_2
    cloud.ClearGame();
    // After clearing, the record reads 0 until the next load fills it again. That load finds the
    // game back at its first level, uid 1.
    EXPECT_EQ(cloud.GetSavedLevelUID(), 0);
    cloud.LoadGame();
    EXPECT_EQ(cloud.GetSavedLevelUID(), 1);
}

TEST(LevelsManagerTest, OpeningTheGameScreenSkipsALevelThatCannotBePlayed) {
    PuzzleWorld world;
    SimpleLevelsManager* manager = ApplicationController::SimpleLevelsManager();
    manager->Initialize(false, nullptr);
    std::vector<LevelItemPtr> launched;
    // The handler writes to a local vector by reference while the event belongs to the
    // application. It must be removed before the test returns, or a later launch would write to a
    // dead vector.
    const auto token = ApplicationController::onLoadLevel.Add([&](const LevelItemPtr& level) { launched.push_back(level); });

    const auto broken = manager->GetLevelItem("1_3");
    // A level without words cannot be played. Opening it completes it and launches the next one,
    // so 1_3 passes the player on to 2_1.
    broken->Words.clear();
    ApplicationController::OpenGameScreen(broken);
    EXPECT_EQ(broken->State(), C);
    // This has to be an ASSERT, since back() on an empty vector is undefined. A count of one also
    // shows that the broken level itself was not announced.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(Id(launched.back()), "2_1");
    EXPECT_EQ(CrossSceneController::LevelItem(), launched.back());
    EXPECT_EQ(ApplicationController::CurrentLevelsManager(), manager);
    EXPECT_EQ(ApplicationController::CurrentLevel(), launched.back());

    // Opening without a level announces nothing, so the count stays at one.
    ApplicationController::OpenGameScreen(nullptr);
    EXPECT_EQ(launched.size(), 1u);
    ApplicationController::onLoadLevel.Remove(token);
}
