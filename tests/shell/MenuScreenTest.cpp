// The main menu: what it announces when entered, and its buttons.
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "services/RemoteConfig.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/CrossSceneController.h"
#include "shell/UIMenuScreen.h"
#include "shell/UISettingsScreen.h"

using namespace Vantor;
using Vantor::Screens::UIMenuScreen;
using Vantor::Testing::ShellWorld;

namespace {

class MenuScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.EnterMenu();
        world.Advance(0.6);  // the canvas groups have faded in
        menu = UIMenuScreen::Instance();
        ASSERT_NE(menu, nullptr);
    }

    engine::GameObject* Object(const char* name) {
        engine::GameObject* go = ShellWorld::FindObject(name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }

    std::string Current() const {
        const auto& level = CrossSceneController::LevelItem();
        return level ? Words::LevelItemExtensions::LevelIndexString(*level) : "none";
    }

    ShellWorld world;
    UIMenuScreen* menu = nullptr;
};

}  // namespace

TEST_F(MenuScreenTest, EnteringTheMenuShowsItFadesItInAndAnnouncesTheStartEachTime) {
    EXPECT_EQ(menu->ScreenState(), UI::EScreenState::OPEN);
    EXPECT_EQ(world.actions->Count(EGameAction::MenuEnable), 1);
    EXPECT_EQ(world.actions->Count(EGameAction::MenuDisable), 0);
    EXPECT_EQ(world.actions->Count(EGameAction::App_Start), 1);
    EXPECT_FLOAT_EQ(Object("Header")->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FALSE(Object("GameEnd")->ActiveSelf());
    EXPECT_TRUE(Object("Play")->GetComponent<engine::Button>()->Interactable());

    // Back from the map: the menu scene announces the start again.
    ScenesController::LoadMap(true);
    world.FinishSwitch();
    ScenesController::LoadMenu(true);
    world.FinishSwitch();
    EXPECT_EQ(world.actions->Count(EGameAction::App_Start), 2);
}

TEST_F(MenuScreenTest, PlayOpensTheFirstLevelNotCompletedInTheGameplayScene) {
    ApplicationController::SimpleLevelsManager()->OpenLevels(1, 3, true);
    world.Tap(Object("Play"));
    EXPECT_EQ(Current(), "1_3");
    EXPECT_TRUE(ScenesController::IsLoading());
    world.FinishSwitch();
    EXPECT_EQ(world.ActiveScene(), GameConstants::Scene_GamePlay);
}

TEST_F(MenuScreenTest, BackFromTheFreeGamePlayShowsTheNewLocationsMessageFirstAndForgetsTheMark) {
    PlayerPrefsManager::SetString(EPlayerPrefsKey::current_level_free_game, "0_4");
    world.Tap(Object("Play"));
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::current_level_free_game));
    EXPECT_TRUE(world.HasLog("ShowNewSimpleLocations"));
    EXPECT_EQ(Current(), "1_1");
}

TEST_F(MenuScreenTest, MapAndSettingsOpenTheirPlaces) {
    world.Tap(Object("Settings"));
    world.Advance(0.5);
    Screens::UISettingsScreen* settings = Screens::UISettingsScreen::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->IsResourcesWrapper());
    EXPECT_EQ(settings->ScreenState(), UI::EScreenState::OPEN);
    settings->Hide(false, true);

    world.Tap(Object("Map"));
    EXPECT_TRUE(ScenesController::IsLoading());
    world.Tap(Object("Map"));  // a double tap starts nothing more
    world.FinishSwitch();
    EXPECT_EQ(world.ActiveScene(), GameConstants::Scene_Map);
}

TEST_F(MenuScreenTest, WithEveryLevelCompletedTheGameEndPanelShowsAndPlayDoesNothing) {
    ApplicationController::SimpleLevelsManager()->OpenAllLevels();
    menu->Hide(false, true);
    menu->Show(false, false);
    EXPECT_TRUE(Object("GameEnd")->ActiveSelf());
    EXPECT_FALSE(Object("Play")->GetComponent<engine::Button>()->Interactable());
    UIMenuScreen::PlaySimpleLevel();
    EXPECT_FALSE(ScenesController::IsLoading());
    EXPECT_EQ(Current(), "none");
}

TEST_F(MenuScreenTest, TheSocialButtonFollowsTheRemoteFlagWhileLoggedOut) {
    RemoteConfigs::RemoteConfig* config = RemoteConfigs::RemoteConfig::Instance();
    for (const bool on : {true, false}) {
        config->SetValue(RemoteConfigs::ERemoteConfigKey::facebook_menu_login, on ? "true" : "false");
        menu->Hide(false, true);
        menu->Show(false, false);
        EXPECT_EQ(Object("Facebook")->ActiveSelf(), on);
    }
}
