// The game state: popup counts, the state by priority, music per screen, one subscription, scene
// unloads and tutorial flags.
#include <gtest/gtest.h>

#include "FoundationWorld.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/TutorialData.h"

using namespace Vantor;
using A = EGameAction;

namespace {
class GameStateControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook is in place before Initialize, and the counter is zeroed after it, so checks
        // made while initializing are not counted.
        GameStateController::CheckCurrentMusic = [this] { ++musicChecks; };
        GameStateController::Instance().Initialize();
        musicChecks = 0;
    }
    // The static hook captures this fixture, so it must be cleared before the fixture is
    // destroyed.
    void TearDown() override { GameStateController::CheckCurrentMusic = nullptr; }
    void Publish(std::initializer_list<A> list) {
        for (A a : list) GameEventsManager::LogActionHandler(a);
    }
    GameStateController& State() { return GameStateController::Instance(); }

    Testing::FoundationWorld world;
    int musicChecks = 0;
};
}  // namespace

TEST_F(GameStateControllerTest, PopupCountFollowsOpensAndCloses) {
    // Two opens and one close leave a count of 1, so the popup state still holds.
    Publish({A::Popup_Enable, A::Popup_Enable, A::Popup_Disable});
    EXPECT_TRUE(State().InPopups.IsActive());
    EXPECT_EQ(GameStateController::CurrentState(), EGameState::Popup);
    // Three closes meet a count of 1. The count stops at 0 instead of going to -2, which is why
    // the single open that follows gives 1.
    Publish({A::Popup_Disable, A::Popup_Disable, A::Popup_Disable});
    EXPECT_FALSE(State().InPopups.IsActive());
    EXPECT_EQ(State().InPopups.Value(), 0);
    Publish({A::Popup_Enable});
    EXPECT_EQ(State().InPopups.Value(), 1);
}

TEST_F(GameStateControllerTest, CurrentStateByPriority) {
    // Rows with two flags set show which one wins: a popup over the menu or the map, and letter
    // selection over the map. With no flag set the state is Game, the same as after the menu is
    // closed and gameplay starts.
    const std::vector<std::pair<std::vector<A>, EGameState>> cases = {
        {{}, EGameState::Game},
        {{A::MenuEnable}, EGameState::Menu},
        {{A::MenuEnable, A::Popup_Enable}, EGameState::Popup},
        {{A::Map_Enable, A::LetterSelectEnable}, EGameState::Letter_Select},
        {{A::Map_Enable}, EGameState::Scene_Map},
        {{A::NarrativeEnable}, EGameState::Narrative},
        {{A::Map_Enable, A::Iap_Popup_Enable}, EGameState::Popup},
        {{A::MenuEnable, A::MenuDisable, A::GamePlayEnable}, EGameState::Game},
    };
    for (const auto& [actions, state] : cases) {
        // The controller is one shared instance, so the flags of the previous row would otherwise
        // still be set.
        State().ResetParameters();
        for (A a : actions) GameEventsManager::LogActionHandler(a);
        EXPECT_EQ(GameStateController::CurrentState(), state) << actions.size();
    }
}

TEST_F(GameStateControllerTest, MusicFollowsMenuMapAndGameplayOnEverySetOrClear) {
    // Setting the menu flag a second time asks for music again, while the popup and the narrative
    // do not: four actions, two checks.
    Publish({A::MenuEnable, A::MenuEnable, A::Popup_Enable, A::NarrativeEnable});
    EXPECT_EQ(musicChecks, 2);
    Publish({A::Map_Enable, A::GamePlayDisable});
    // Clearing counts like setting, even for gameplay, which was not set here: 2 + 2 = 4.
    EXPECT_EQ(musicChecks, 4);
}

TEST_F(GameStateControllerTest, InitializingTwiceKeepsOneSubscription) {
    // SetUp has already initialized the controller, so this makes three times in all. With a
    // subscription for each, the one MenuEnable below would give 3 checks.
    State().Initialize();
    State().Initialize();
    musicChecks = 0;
    Publish({A::MenuEnable});
    EXPECT_EQ(musicChecks, 1);
}

TEST_F(GameStateControllerTest, ASceneUnloadResetsEveryFlag) {
    engine::SceneManager::Register("Gameplay", 22, [](engine::Scene) {});
    engine::SceneManager::Register("Menu", 10, [](engine::Scene) {});
    engine::SceneManager::LoadScene("Gameplay", engine::LoadSceneMode::Single);
    // Sets a plain flag, the popup count and the loading flag, so that the reset is seen on each
    // of them.
    Publish({A::GamePlayEnable, A::Popup_Enable, A::Loading_Start});
    // Zeroed after the flags are set, so that only checks caused by the unload are counted.
    musicChecks = 0;
    // Loading a scene alone unloads Gameplay, and that unload triggers the reset. The frames run
    // next let it finish.
    engine::SceneManager::LoadScene("Menu", engine::LoadSceneMode::Single);
    world.Step(2);
    EXPECT_FALSE(State().InGamePlay.IsActive());
    EXPECT_FALSE(State().InPopups.IsActive());
    EXPECT_FALSE(State().IsLoading.IsActive());
    // Three checks fit one for each of the menu, map and gameplay flags, cleared whether or not
    // they were set; popups and loading add none.
    EXPECT_EQ(musicChecks, 3);
}

TEST_F(GameStateControllerTest, TutorialStepsAreSavedFlags) {
    std::vector<ETutorialStep> completed;
    // The event is static and the callback captures a local, so the token is kept for removal at
    // the end of the test.
    const auto token = TutorialData::onTutorComplete.Add(
        engine::Event<ETutorialStep>::Function([&](ETutorialStep s) { completed.push_back(s); }));
    EXPECT_FALSE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstHint));
    // None is not a real step: finishing it raises no event and it does not read as done
    // afterwards.
    TutorialData::FinishTutorialStep(ETutorialStep::None);
    TutorialData::FinishTutorialStep(ETutorialStep::FirstHint);
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstHint));
    EXPECT_FALSE(TutorialData::IsDoneTutorialStep(ETutorialStep::None));
    // Read from the committed store, not the live entries: finishing a step saves it without a
    // separate call. The key is the prefix "_ETutorialStep" and the step's name.
    EXPECT_EQ(world.Prefs().Committed().count("_ETutorialStepFirstHint"), 1u);
    EXPECT_EQ(completed, std::vector<ETutorialStep>{ETutorialStep::FirstHint});
    TutorialData::onTutorComplete.Remove(token);
}
