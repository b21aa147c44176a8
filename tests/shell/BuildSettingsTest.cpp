// The build settings asset and the gameplay-scene reinitialiser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellWorld.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/AppDataManager.h"
#include "shell/ApplicationController.h"
#include "shell/CrossSceneController.h"
#include "shell/CustomBuildPipelineSettings.h"
#include "shell/GameInitController.h"

using namespace Vantor;
using Vantor::Testing::ShellWorld;

TEST(BuildSettingsTest, TheSettingsAssetGivesTheBuildVersionAndWithoutItTheApplicationVersionServes) {
    {
        // The inner block ends this world before the next one is built, so the two never exist
        // together and the settings are looked up again for the second.
        ShellWorld world;
        EXPECT_EQ(CustomBuildPipelineSettings::Instance(), nullptr);
        EXPECT_EQ(AppDataManager::CurrentBuildVersion(), engine::Application::Version());
    }
    const auto root = std::filesystem::temp_directory_path() / "pellow-shell-build-settings";
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // world below can read it.
    std::ofstream(root / "CustomBuildPipelineSettings.json")
        << R"({"buildVersion": "2.4.1", "versionCode": 241, "debugBuild": true, "devUI": "yes"})";
    engine::testing::WorldOptions options;
    // Points resource loading at the folder just written, where the settings asset is found by its
    // file name.
    options.resourcesRoot = root.string();
    engine::testing::World world(options);
    const CustomBuildPipelineSettings* settings = CustomBuildPipelineSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->BuildVersion(), "2.4.1");
    EXPECT_EQ(settings->VersionCode(), 241);
    EXPECT_TRUE(settings->DebugBuild());
    EXPECT_FALSE(settings->DevUI());  // not a boolean: the default stays
    EXPECT_EQ(AppDataManager::CurrentBuildVersion(), "2.4.1");
    std::filesystem::remove_all(root);
}

namespace {

engine::GameObject* CreateReinitialiser() {
    auto* go = engine::GameObject::Create("GameInitController");
    go->AddComponent<GameInitController>();
    return go;
}

// Turns a missing level into "none", so a failed comparison shows a readable text and no null
// pointer is dereferenced.
std::string Id(const Words::LevelItemPtr& level) {
    return level ? Words::LevelItemExtensions::LevelIndexString(*level) : "none";
}

}  // namespace

TEST(GameInitControllerTest, WithoutACurrentLevelItSwitchesItselfOff) {
    ShellWorld world;
    engine::GameObject* go = CreateReinitialiser();
    // The object is already inactive when the helper returns, with no step needed.
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(GameInitController::Instance(), nullptr);
}

TEST(GameInitControllerTest, ItReloadsTheGameplaySceneWithinALocationAndHandsAnotherLocationToTheLaunch) {
    ShellWorld world;
    world.EnterMenu();
    auto* manager = ApplicationController::SimpleLevelsManager();
    CreateReinitialiser();
    // Loading the gameplay scene takes several steps; the instance and the scene are checked only
    // after them.
    world.Step(4);
    GameInitController* reinitialiser = GameInitController::Instance();
    ASSERT_NE(reinitialiser, nullptr);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(GameConstants::Scene_GamePlay).IsLoaded());
    EXPECT_EQ(world.ActiveScene(), GameConstants::Scene_Menu);  // loaded beside the menu
    EXPECT_EQ(Id(reinitialiser->CurrentLevel()), "1_1");
    // If the action was never sent, value_or gives a null level and Id gives "none", so the check
    // fails without throwing.
    EXPECT_EQ(Id(world.actions->LastData<Words::LevelItemPtr>(EGameAction::Level_Init).value_or(nullptr)), "1_1");

    // The same location: the gameplay scene is unloaded and loaded again.
    reinitialiser->Initialize(manager->GetLevelItem("1_2"));
    world.Step(6);
    EXPECT_EQ(Id(reinitialiser->CurrentLevel()), "1_2");
    EXPECT_EQ(Id(world.actions->LastData<Words::LevelItemPtr>(EGameAction::Level_Init).value_or(nullptr)), "1_2");
    // The menu and one gameplay scene: the old copy is gone and was not left beside the new one.
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
    // Baseline for the next part, which must not add another Level_Init before the scene switch
    // has finished.
    const int inits = world.actions->Count(EGameAction::Level_Init);

    // Another location: the ordinary launch switches scenes.
    reinitialiser->Initialize(manager->GetLevelItem("2_1"));
    // The level now travels through CrossSceneController to the scene switch, instead of being
    // started in the loaded gameplay scene.
    EXPECT_TRUE(ScenesController::IsLoading());
    EXPECT_EQ(Id(CrossSceneController::LevelItem()), "2_1");
    EXPECT_EQ(world.actions->Count(EGameAction::Level_Init), inits);
    // Completes the switch so that the world is not torn down in the middle of it.
    world.FinishSwitch();
}
