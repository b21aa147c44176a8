// The level loader: a preloaded scene activating once the level is set, a second entry ignored, and
// unloading with nothing held.
#include <gtest/gtest.h>
#include "PuzzleWorld.h"
#include "engine/core/SceneManager.h"
#include "puzzle/GameLevelLoader.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/CrossSceneController.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {
// Registers a gameplay scene whose build callback counts its runs, and makes the levels manager
// current before a test touches the loader.
class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() {
        engine::SceneManager::Register("L22_Gameplay", 22, [this](engine::Scene) { ++builds; });
        manager = ApplicationController::SimpleLevelsManager();
        manager->Initialize(false, nullptr);
        ApplicationController::SetCurrentLevelsManager(manager);
    }
    bool GameplayActive() { return engine::SceneManager::GetActiveScene().Name() == "L22_Gameplay"; }

    // Members are constructed before the constructor body runs, so the world already exists when
    // that body registers the scene and asks for the manager.
    PuzzleWorld world;
    SimpleLevelsManager* manager = nullptr;
    int builds = 0;
};
}  // namespace

TEST_F(LoaderTest, PreloadedSceneActivatesRightAfterTheLevelIsSet) {
    GameLevelLoader* loader = GameLevelLoader::Instance();
    loader->Preload();
    // A second preload must not start a second load; the build count of 1 at the end covers both
    // calls.
    loader->Preload();
    world.World().Step(5);
    EXPECT_TRUE(GameLevelLoader::CanLoaded());
    // The scene is ready after five steps, but its activation is held back until a level is set.
    EXPECT_FALSE(GameplayActive());

    const auto level = manager->GetLevelItem("1_2");
    loader->Initialize(level);
    EXPECT_EQ(CrossSceneController::LevelItem(), level);  // at once: the scene was ready
    // The level is handed over inside Initialize, while the scene switch still needs steps of the
    // world.
    EXPECT_TRUE(GameLevelLoader::IsLoading());
    world.World().Step(5);
    EXPECT_TRUE(GameplayActive());
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(GameLevelLoader::IsLoading());
    EXPECT_FALSE(GameLevelLoader::CanLoaded());
}

TEST_F(LoaderTest, ASecondEntryWhileLoadingIsIgnored) {
    GameLevelLoader* loader = GameLevelLoader::Instance();
    const auto first = manager->GetLevelItem("1_1");
    loader->Initialize(first);
    // The second level is dropped and not queued: ten steps later the level is still 1_1 and one
    // scene has been built.
    loader->Initialize(manager->GetLevelItem("1_3"));
    world.World().Step(10);
    EXPECT_TRUE(GameplayActive());
    EXPECT_EQ(CrossSceneController::LevelItem(), first);
    EXPECT_EQ(builds, 1);
}

TEST_F(LoaderTest, UnloadWithNothingHeldCallsBackAtOnce) {
    int called = 0;
    // With nothing preloaded the callback runs inside Unload, without a step of the world.
    GameLevelLoader::Instance()->Unload([&] { ++called; });
    EXPECT_EQ(called, 1);

    GameLevelLoader::Instance()->Preload();
    world.World().Step(5);
    // Now a scene is held, so the world is stepped before the count is checked. A total of 2 means
    // one callback for each Unload.
    GameLevelLoader::Instance()->Unload([&] { ++called; });
    world.World().Step(10);
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(GameLevelLoader::CanLoaded());
}
