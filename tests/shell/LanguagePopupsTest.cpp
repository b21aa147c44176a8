// The language selector with its lose-progress question, and the consent popup.
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"
#include "shell/UIGdprScreen.h"
#include "shell/UIGdprScreenPrefab.h"
#include "shell/UILoseProgressScreen.h"
#include "shell/UISettingsScreen.h"

using namespace Vantor;
using Vantor::Screens::UIGdprScreen;
using Vantor::Screens::UILoseProgressScreen;
using Vantor::Testing::ShellWorld;

namespace {

// Drives the language choice in the settings through the menu and checks what the player sees and
// what is kept afterwards. The fixture leaves progress in location 2, 250 coins and the settings
// on screen, so its tests can begin with a tap on a language. Tapping another language brings up
// the lose-progress question; closing it changes nothing, accepting it clears the progress and
// reloads the menu. Popups can exist first as wrappers without their content, so time is advanced
// before one is examined. The consent test and the loop over the scenes build their own ShellWorld
// instead.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.EnterMenu();
        // Moves the first available level to location 2, so a wipe becomes visible: LocationIndex
        // 2 while the progress is kept, LevelUID 1 once it is cleared.
        ApplicationController::SimpleLevelsManager()->OpenLevels(2, 1, true);
        ApplicationController::PlayerDataManager().ChangeCoinsCount(50, true, ERewardsReason::DEV);
        Screens::UISettingsScreen::Instance()->Show(false, false);
        // Gives the settings a frame before a test looks up its language buttons by name.
        world.Step();
    }

    // Null covers both no popup and a wrapper whose content is not loaded, so non-null means a
    // popup that can be examined.
    UILoseProgressScreen* LoadedPopup() {
        UILoseProgressScreen* popup = UILoseProgressScreen::Instance();
        return popup && !popup->IsResourcesWrapper() ? popup : nullptr;
    }

    ShellWorld world;
};

}  // namespace

TEST_F(LanguageTest, TheCurrentLanguageIsMarkedAndTappingItAsksNothing) {
    // The mark is a child object named Active under each language button, switched on for the
    // current language only.
    EXPECT_TRUE(ShellWorld::FindObject("LanguageEnglish")->GetTransform()->Find("Active")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ShellWorld::FindObject("LanguageRussian")->GetTransform()->Find("Active")->GetGameObject()->ActiveSelf());
    world.Tap(ShellWorld::FindObject("LanguageEnglish"));
    EXPECT_EQ(LoadedPopup(), nullptr);
}

TEST_F(LanguageTest, ClosingTheQuestionKeepsTheLanguageAndTheProgress) {
    world.Tap(ShellWorld::FindObject("LanguageRussian"));
    // Half a second covers both the loading of the popup's content and its opening, so the state
    // has reached OPEN.
    world.Advance(0.5);
    UILoseProgressScreen* popup = LoadedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    EXPECT_EQ(ShellWorld::FindObject("Message")->GetComponent<engine::Text>()->GetText(),
              LocalizationManager::GetLocalization(ELocalizationItem::LostProgressMessage));

    popup->OnCloseClick();
    world.Advance(0.5);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSE);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), ELanguage::English);
    // This separates closing from accepting: accepting puts ScenesController into loading straight
    // after the tap.
    EXPECT_FALSE(ScenesController::IsLoading());
    EXPECT_EQ(ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem()->LocationIndex, 2);
}

TEST_F(LanguageTest, AcceptingClearsTheProgressKeepsTheCoinsAndReloadsTheMenuInTheNewLanguage) {
    world.Tap(ShellWorld::FindObject("LanguageRussian"));
    world.Advance(0.5);
    ASSERT_NE(LoadedPopup(), nullptr);
    world.Tap(ShellWorld::FindObject("Accept"));
    // The language, the clear action and the start of the switch are checked before FinishSwitch,
    // since they belong to the tap and not to the arrival of the new menu.
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), ELanguage::Russian);
    EXPECT_EQ(world.actions->Count(EGameAction::ClearData), 1);
    EXPECT_TRUE(ScenesController::IsLoading());
    world.FinishSwitch();
    EXPECT_EQ(world.ActiveScene(), GameConstants::Scene_Menu);

    // Clearing takes the old controller away, so the reloaded menu must have brought a new one.
    ASSERT_NE(ApplicationController::Instance(), nullptr);
    // A new player has 200 coins and the fixture added 50; the clearing used here leaves both.
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 250);
    // Progress keys start with a language code, so the English key is named even though the
    // language is Russian by now.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("en_locations2"));
    EXPECT_EQ(ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem()->LevelUID, 1);
    EXPECT_EQ(ShellWorld::FindObject("Play")->GetComponentInChildren<engine::Text>(true)->GetText(), "Играть");
}

TEST(ConsentPopupTest, ItReportsTheAnswerOnceAndOpensThePrivacyPolicyWhenThereIsOne) {
    ShellWorld world;
    world.EnterMenu();
    Screens::UIGdprScreenPrefab::BuildWrapper(engine::GameObject::Find("Canvas")->GetTransform());
    EXPECT_TRUE(UIGdprScreen::CheckGdprAccept());

    // Collecting the answers in a list makes a second report show up as an extra element instead
    // of overwriting the first.
    std::vector<bool> answers;
    UIGdprScreen::Instance()->Show([&](bool accepted) { answers.push_back(accepted); });
    world.Advance(0.5);
    // Asked for again after the wait, because the instance that took the Show call may have been
    // the wrapper.
    UIGdprScreen* popup = UIGdprScreen::Instance();
    ASSERT_FALSE(popup->IsResourcesWrapper());
    EXPECT_EQ(world.actions->Count(EGameAction::Popup_Enable), 1);

    RemoteConfigs::RemoteConfig::Instance()->SetValue(RemoteConfigs::ERemoteConfigKey::app_privacy_policy, "");
    world.Tap(ShellWorld::FindObject("Privacy"));
    // Counted after the first tap, so the +1 below belongs to the second tap alone.
    const std::size_t opened = world.OpenedUrls().size();
    RemoteConfigs::RemoteConfig::Instance()->SetValue(RemoteConfigs::ERemoteConfigKey::app_privacy_policy,
                                                       "https://pellow.example/privacy");
    world.Tap(ShellWorld::FindObject("Privacy"));
    ASSERT_EQ(world.OpenedUrls().size(), opened + 1);
    EXPECT_EQ(world.OpenedUrls().back(), "https://pellow.example/privacy");

    world.Tap(ShellWorld::FindObject("Accept"));
    world.Advance(0.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(world.actions->Count(EGameAction::Popup_Disable), 1);

    // A later showing without a new callback answers nobody.
    popup->Show(false, false);
    popup->OnCloseClick();
    world.Advance(0.5);
    // Still the one element from before: a callback kept from the first showing would have added
    // another on this close.
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// The settings open from the menu, the map and a level; the language question comes up from each.
TEST(LanguageFromEverySceneTest, TheOtherLanguageAsksTheLoseProgressQuestionInTheMenuTheMapAndALevel) {
    // Each round has its own world, so a popup left from one scene cannot satisfy the checks for
    // the next.
    for (const char* scene : {"menu", "map", "gameplay"}) {
        SCOPED_TRACE(scene);
        ShellWorld world;
        world.EnterMenu();
        if (std::string(scene) == "map") ScenesController::LoadMap(true);
        if (std::string(scene) == "gameplay")
            ScenesController::LoadGame(ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem(), true);
        // The menu round asks for no further switch; the other two must arrive before the settings
        // are opened there.
        world.FinishSwitch();
        world.Advance(1);
        Screens::UISettingsScreen::Instance()->Show(false, false);
        world.Step();
        engine::GameObject* russian = ShellWorld::FindObject("LanguageRussian");
        ASSERT_NE(russian, nullptr);
        world.Tap(russian);
        world.Advance(0.5);
        UILoseProgressScreen* popup = UILoseProgressScreen::Instance();
        ASSERT_NE(popup, nullptr);
        // A wrapper would pass the null check as well, so this line and the state are what prove
        // that the question is really up.
        EXPECT_FALSE(popup->IsResourcesWrapper());
        EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    }
}
