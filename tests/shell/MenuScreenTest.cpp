// The main menu: what it announces when entered, and its buttons.
#include <gtest/gtest.h>

#include "../services/ScriptedAdsService.h"
#include "ShellWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ActivityIndicatorController.h"
#include "foundation/ui/FadeScreenController.h"
#include "foundation/ui/MessageDialogUI.h"
#include "services/AdsManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "services/RemoteConfig.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/CrossSceneController.h"
#include "meta/UIChestOpenScreen.h"
#include "engine/platform/PlayerPrefs.h"
#include "shell/UIMenuScreen.h"
#include "shell/UISettingsScreen.h"
#include "tests/meta/narratives/NarrativeTesting.h"

using namespace Vantor;
using Vantor::Screens::UIMenuScreen;
using Vantor::Testing::ShellWorld;

namespace {

// Exercises the main menu through its buttons and the state a player would see. The fixture enters
// the menu and waits out its fade; the tests then tap objects found by name and read the outcome
// from ScenesController, the current level in CrossSceneController, the recorded actions or the
// widgets. A tap that changes the scene only starts a switch, so FinishSwitch comes before any
// check of the active scene. Where progress or a remote flag changes what the menu displays, the
// menu is hidden and shown again to pick it up. The pending chest test stays outside the fixture
// because its data must be stored before the menu opens.
class MenuScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.EnterMenu();
        world.Advance(0.6);  // the canvas groups have faded in
        menu = UIMenuScreen::Instance();
        ASSERT_NE(menu, nullptr);
    }

    // A missing object fails the test under its name but does not end it, since an ASSERT cannot
    // be used in a function that returns a value; the null still goes back to the caller.
    engine::GameObject* Object(const char* name) {
        engine::GameObject* go = ShellWorld::FindObject(name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }

    // Gives the current level as location and level, such as 1_3, or "none" while no level has
    // been made current.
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
    // App_Start counts entries into the menu scene, not starts of the process: one here, two after
    // the trip to the map.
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
    // Opens location 1 up to level 3, which makes 1_3 the first level not completed.
    ApplicationController::SimpleLevelsManager()->OpenLevels(1, 3, true);
    world.Tap(Object("Play"));
    // The level is already current while the switch is still running, so the gameplay scene can
    // read it when it is built.
    EXPECT_EQ(Current(), "1_3");
    EXPECT_TRUE(ScenesController::IsLoading());
    world.FinishSwitch();
    EXPECT_EQ(world.ActiveScene(), GameConstants::Scene_GamePlay);
}

TEST_F(MenuScreenTest, BackFromTheFreeGamePlayShowsTheNewLocationsMessageFirstAndForgetsTheMark) {
    // The mark a free game leaves behind. Its value does not decide what Play opens: the level at
    // the end is 1_1, not 0_4.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::current_level_free_game, "0_4");
    world.Tap(Object("Play"));
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::current_level_free_game));
    EXPECT_TRUE(world.HasLog("ShowNewSimpleLocations"));
    // A count above zero means that a story was really there to finish; the current level is
    // checked only after it.
    EXPECT_GT(Vantor::Testing::FinishNarratives(world), 0);  // the new-locations story
    EXPECT_EQ(Current(), "1_1");
}

TEST_F(MenuScreenTest, MapAndSettingsOpenTheirPlaces) {
    world.Tap(Object("Settings"));
    world.Advance(0.5);
    Screens::UISettingsScreen* settings = Screens::UISettingsScreen::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->IsResourcesWrapper());
    EXPECT_EQ(settings->ScreenState(), UI::EScreenState::OPEN);
    // Closed first, so that the settings do not lie over the Map button.
    settings->Hide(false, true);

    world.Tap(Object("Map"));
    EXPECT_TRUE(ScenesController::IsLoading());
    world.Tap(Object("Map"));  // a double tap starts nothing more
    world.FinishSwitch();
    EXPECT_EQ(world.ActiveScene(), GameConstants::Scene_Map);
}

TEST_F(MenuScreenTest, WithEveryLevelCompletedTheGameEndPanelShowsAndPlayDoesNothing) {
    ApplicationController::SimpleLevelsManager()->OpenAllLevels();
    // The progress was changed while the menu was on screen, so it is shown again to choose its
    // panel and button state anew.
    menu->Hide(false, true);
    menu->Show(false, false);
    EXPECT_TRUE(Object("GameEnd")->ActiveSelf());
    EXPECT_EQ(Object("GameEnd")->GetComponentInChildren<engine::Text>(true)->GetText(),
              "You have finished every level! New ones are on their way. Would you rate the game?");
    EXPECT_FALSE(Object("Play")->GetComponent<engine::Button>()->Interactable());
    // Called directly because the button is disabled. With no level left it has to return without
    // starting a switch or setting a current level.
    UIMenuScreen::PlaySimpleLevel();
    EXPECT_FALSE(ScenesController::IsLoading());
    EXPECT_EQ(Current(), "none");
}

TEST_F(MenuScreenTest, TheSocialButtonFollowsTheRemoteFlagWhileLoggedOut) {
    RemoteConfigs::RemoteConfig* config = RemoteConfigs::RemoteConfig::Instance();
    // The flag goes on and then off, so the second round also proves that a visible button is
    // taken away again.
    for (const bool on : {true, false}) {
        config->SetValue(RemoteConfigs::ERemoteConfigKey::facebook_menu_login, on ? "true" : "false");
        menu->Hide(false, true);
        menu->Show(false, false);
        EXPECT_EQ(Object("Facebook")->ActiveSelf(), on);
    }
}

TEST_F(MenuScreenTest, TheFooterRisesAboveTheBannerWithAStripBehindItAndSettlesBack) {
    engine::RectTransform* footer = Object("Footer")->GetRectTransform();
    engine::GameObject* strip = Object("BannerBackdrop");
    // The resting height is measured, not written as a number; both the lift and the return are
    // compared with it, so a new layout does not break the test.
    const float restY = footer->AnchoredPosition().y;
    EXPECT_FALSE(strip->ActiveSelf());  // no banner yet

    Testing::ScriptedAdsService::Install();
    // No time is advanced before the checks, so the footer and the strip must react within this
    // call.
    AdsManager::ShowBanner(EAdsPlacement::Banner_Bottom, true);
    const float lifted = footer->AnchoredPosition().y - restY;
    EXPECT_GT(lifted, 0.0f);
    EXPECT_TRUE(strip->ActiveSelf());
    // The strip is exactly as tall as the lift: a footer raised by 100 units needs a strip of 100
    // to fill the gap beneath it.
    EXPECT_FLOAT_EQ(strip->GetRectTransform()->SizeDelta().y, lifted);

    AdsManager::HideBanner(true);
    EXPECT_FLOAT_EQ(footer->AnchoredPosition().y, restY);
    EXPECT_FALSE(strip->ActiveSelf());
}

TEST_F(MenuScreenTest, ADisabledButtonDimsItsLabelWithItsFace) {
    auto* play = Object("Play")->GetComponent<engine::Button>();
    engine::Text* label = play->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    // Kept so that enabling can be checked against the label's own alpha, whatever the style sets
    // it to.
    const engine::Color before = label->TintColor();
    play->SetInteractable(false);
    // The tint changes over time, so the label is compared only after the transition has had time
    // to run.
    world.Advance(0.3);
    EXPECT_LT(label->TintColor().a, before.a);
    play->SetInteractable(true);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(label->TintColor().a, before.a);
}

TEST_F(MenuScreenTest, TheDialogIndicatorAndFadeAreThereAndOutliveTheScene) {
    UI::MessageDialogUI* dialog = UI::MessageDialogUI::Instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(UI::ActivityIndicatorController::Instance(), nullptr);
    ASSERT_NE(UI::FadeScreenController::Instance(), nullptr);
    EXPECT_FALSE(dialog->IsShown());

    int retries = 0;
    // Two buttons are passed, OK without a handler and RETRY with one. CANCEL is not in the list,
    // so its object must stay hidden.
    dialog->Show(ELocalizationItem::NONE, ELocalizationItem::Ok,
                 {{UI::EMessageDialogButton::OK, {ELocalizationItem::Ok, nullptr}},
                  {UI::EMessageDialogButton::RETRY, {ELocalizationItem::Ok, [&retries] { ++retries; }}}});
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(Object("Button_OK")->ActiveSelf());
    EXPECT_FALSE(Object("Button_CANCEL")->ActiveSelf());
    world.Tap(Object("Button_RETRY"));
    world.Tap(Object("Button_RETRY"));
    // The second tap must not reach the handler again, or a quick double tap would start the same
    // retry twice.
    EXPECT_EQ(retries, 1);
    dialog->Hide();

    ScenesController::LoadMap(true);
    world.FinishSwitch();
    // The same pointer after the move to the map shows that the dialog was carried over, not built
    // anew by the next scene.
    EXPECT_EQ(UI::MessageDialogUI::Instance(), dialog);
}

TEST(MenuPendingChestsTest, AChestLeftUnclaimedBeforeTheLastQuitIsOfferedWhenTheMenuOpens) {
    ShellWorld world;
    // Written straight into the prefs before the menu is entered, as one entry with the level, the
    // reward id and the uid of the chosen row.
    engine::PlayerPrefs::SetString("en_levels_chests_current_id",
                                   R"([{"level":"1_5","reward_id":"level_chest_1","reward_uid":"level_chest_1_b"}])");
    world.EnterMenu();
    world.Advance(1);
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    // The row is tested together with the instance, because the lines below read through it.
    ASSERT_TRUE(chest && chest->Row());
    // The uid names the exact row to offer, which the reward id level_chest_1 alone would not
    // show.
    EXPECT_EQ(chest->Row()->UID(), "level_chest_1_b");
    EXPECT_EQ(chest->Reason(), ERewardsReason::GAME_LEVELS_CHESTS);
    EXPECT_EQ(chest->ScreenState(), UI::EScreenState::OPEN);
}
