// Scene switches behind the curtain, through the empty scene, held until on-demand loads finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellWorld.h"
#include "foundation/GameEventsManager.h"
#include "foundation/ui/UISceneLoadingScreen.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/CrossSceneController.h"
#include "shell/ShellUI.h"

using namespace Vantor;

namespace {

// Scenes that build nothing but a marker object, and a log of what loaded, in order.
class ScenesControllerTest : public ::testing::Test {
protected:
    // Registers each scene under its real name and id, so ScenesController finds it as in the
    // game, while building it costs one marker object.
    void SetUp() override {
        for (EScene scene : {EScene::LOADING, EScene::EMPTY, EScene::MENU, EScene::MAP, EScene::GAMEPLAY}) {
            const std::string name = ScenesController::GetSceneName(scene);
            // The builder runs after this loop has ended, so it holds its own copy of the name.
            engine::SceneManager::Register(name, static_cast<int>(scene),
                                           [name](engine::Scene) { engine::GameObject::Create("In " + name); });
        }
        engine::SceneManager::SceneLoaded.Add(this, &ScenesControllerTest::OnLoaded);
    }
    // The event is static and outlives the fixture; a handler left on it would be called on a
    // destroyed object by a later load.
    void TearDown() override { engine::SceneManager::SceneLoaded.Remove(this, &ScenesControllerTest::OnLoaded); }

    void OnLoaded(engine::Scene scene, engine::LoadSceneMode) { loaded.push_back(scene.Name()); }

    engine::testing::World world;
    std::vector<std::string> loaded;
};

}  // namespace

TEST_F(ScenesControllerTest, ASwitchFadesTheCurtainPassesTheEmptySceneAndEndsOnlyWhenTheCurtainHasGone) {
    // Puts the curtain in place. The next test leaves this out and gets a switch without fades.
    Screens::ShellUI::EnsureOverlays();
    world.Step();
    ScenesController::LoadMap(true);
    EXPECT_TRUE(ScenesController::IsLoading());
    // A double tap: the second request is refused and the first completes.
    ScenesController::LoadMenu(true);
    // Half a second is too short for the curtain to close and 0.6 s more is enough, so the empty
    // scene loads somewhere between 0.5 s and 1.1 s.
    world.Advance(0.5);
    EXPECT_TRUE(loaded.empty());  // the empty scene waits for the curtain to close
    world.Advance(0.6);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), "L1_Empty");
    world.Step(5);
    // The menu is not in the list, so the refused request was dropped and not queued behind the
    // first.
    EXPECT_EQ(loaded, (std::vector<std::string>{"L1_Empty", "L11_Map"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "L11_Map");
    // The target is in place, but the switch lasts until the curtain has faded out.
    EXPECT_TRUE(ScenesController::IsLoading());
    // Refused as well, because the curtain is still fading out; the count of two loaded scenes at
    // the end proves it.
    ScenesController::LoadGame(nullptr, true);
    world.Advance(0.5);
    EXPECT_TRUE(ScenesController::IsLoading());
    world.Advance(0.6);
    EXPECT_FALSE(ScenesController::IsLoading());
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_NE(engine::GameObject::Find("In L11_Map"), nullptr);
}

TEST_F(ScenesControllerTest, WithoutACurtainTheSwitchStillRunsAndEndsWithoutFades) {
    ScenesController::LoadMenu(true);
    // A few frames are enough for both loads when there is no fade to wait for.
    world.Step(6);
    EXPECT_EQ(loaded, (std::vector<std::string>{"L1_Empty", "L10_Menu"}));
    EXPECT_FALSE(ScenesController::IsLoading());
}

TEST_F(ScenesControllerTest, AnOnDemandLoadStartedByTheNewSceneDelaysTheEndUntilItFinishes) {
    ScenesController::LoadMap(true);
    // The map scene starts loading something on demand as it activates.
    auto startOnLoad = engine::SceneManager::SceneLoaded.Add([](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.Name() == "L11_Map") GameEventsManager::LogActionHandler(EGameAction::Loading_Start);
    });
    // Far more frames than the 6 that an unheld switch needs, so it can only be the pending load
    // that keeps IsLoading true.
    world.Step(30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "L11_Map");
    EXPECT_TRUE(ScenesController::IsLoading());
    EXPECT_EQ(ScenesController::PendingLoads(), 1);
    GameEventsManager::LogActionHandler(EGameAction::Loading_Stop);
    world.Step(2);
    EXPECT_FALSE(ScenesController::IsLoading());
    engine::SceneManager::SceneLoaded.Remove(startOnLoad);

    // A load that starts after the switch ended holds nothing.
    GameEventsManager::LogActionHandler(EGameAction::Loading_Start);
    // A start logged between switches is still counted, so this switch reaches the menu and then
    // waits for the stop.
    ScenesController::LoadMenu(true);
    world.Step(30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "L10_Menu");
    EXPECT_TRUE(ScenesController::IsLoading());
    GameEventsManager::LogActionHandler(EGameAction::Loading_Stop);
    world.Step(2);
    EXPECT_FALSE(ScenesController::IsLoading());
}

TEST_F(ScenesControllerTest, ALoadThatNeverStopsHoldsTheCurtainOnlyUntilTheTimeout) {
    ScenesController::LoadMap(true);
    GameEventsManager::LogActionHandler(EGameAction::Loading_Start);  // its stop never comes
    // Stops 2 s short of the limit, with the map active and the switch still held; the 3 s that
    // follow pass the limit by one.
    world.Advance(ScenesController::PendingLoadsTimeout - 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "L11_Map");
    EXPECT_TRUE(ScenesController::IsLoading());
    world.Advance(3);
    EXPECT_FALSE(ScenesController::IsLoading());
    EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "on-demand loads still pending"));
    // The timeout also sets the count back to zero. Left at 1, it would hold the next switch as
    // well.
    EXPECT_EQ(ScenesController::PendingLoads(), 0);
    // The stray start holds no later switch.
    ScenesController::LoadMenu(true);
    world.Step(30);
    EXPECT_FALSE(ScenesController::IsLoading());
}

TEST_F(ScenesControllerTest, LoadGameMakesTheLevelCurrentBeforeTheSwitch) {
    auto* manager = ApplicationController::SimpleLevelsManager();
    // No menu is entered in this world, so the manager is initialised by hand before a level can
    // be looked up.
    manager->Initialize(false, nullptr);
    const auto level = manager->GetLevelItem("2_1");
    ScenesController::LoadGame(level, true);
    // Checked before any frame runs: both places that hold the current level must be set when
    // LoadGame returns, ahead of the gameplay scene being built.
    EXPECT_EQ(CrossSceneController::LevelItem(), level);
    EXPECT_EQ(manager->CurrentLevel, level);
    world.Step(6);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "L22_Gameplay");
}

TEST(ScenesNamesTest, EachSceneIdHasItsNameAndBack) {
    const std::pair<EScene, const char*> table[] = {{EScene::LOADING, "L0_Loading"}, {EScene::EMPTY, "L1_Empty"},
                                                    {EScene::MENU, "L10_Menu"},      {EScene::MAP, "L11_Map"},
                                                    {EScene::GAMEPLAY, "L22_Gameplay"}};
    for (const auto& [id, name] : table) {
        EXPECT_EQ(ScenesController::GetSceneName(id), name);
        EXPECT_EQ(ScenesController::GetSceneId(name), id);
    }
    // Unknown input is answered, not treated as an error: NONE has no name, and a name that is not
    // registered here gives NONE.
    EXPECT_EQ(ScenesController::GetSceneName(EScene::NONE), "");
    EXPECT_EQ(ScenesController::GetSceneId("L5_Nowhere"), EScene::NONE);
}
