// The level-failed popup: its buttons after the fade, restarting the level, the description and the
// way to the menu.
#include "PopupsWorld.h"
#include "engine/core/SceneManager.h"
#include "gameplay/popups/GameFailedUI.h"
#include "gameplay/popups/GameFailedUIPrefab.h"
#include "shell/ScenesController.h"

namespace Vantor::Words::PopupsTesting {
namespace {

// Opens the level-failed popup through its wrapper and checks when its buttons work and where they
// lead. The constructor opens a level and listens to the application's load event, so a restart
// shows up as an entry in the launch list instead of needing a real gameplay scene. Leaving for
// the menu is seen through the scene controller's loading state. Taps are tried both during the
// pop-in, where they must do nothing, and after it.
class LevelFailedPopupTest : public PopupsTest {
protected:
    LevelFailedPopupTest() {
        level = OpenLevel("1_4");
        wrapper = GameFailedUIPrefab::BuildWrapper(canvas)->GetComponent<GameFailedUI>();
        ApplicationController::onLoadLevel.Add(engine::Event<const LevelItemPtr&>::Function(
            [this](const LevelItemPtr& launched) { launches.push_back(launched); }));
    }
    // The event is static and its listener captures this fixture, so it has to be emptied before
    // the fixture is gone. A later launch would otherwise call into a destroyed object.
    ~LevelFailedPopupTest() override { ApplicationController::onLoadLevel.Clear(); }

    // Show on the wrapper creates the real popup, which then takes over as the instance. Tests
    // must work with the returned object, not with the wrapper.
    GameFailedUI* Open(const std::string& description) {
        wrapper->Show(description);
        GameFailedUI* popup = GameFailedUI::Instance();
        EXPECT_NE(popup, wrapper);
        return popup;
    }
    engine::GameObject* Node(GameFailedUI* popup, const std::string& name) {
        engine::Transform* t = popup->GetTransform()->Find("Main/Content/Panel/" + name);
        return t ? t->GetGameObject() : nullptr;
    }
    // For buttons that are known to exist: the node is used unchecked, unlike in Node, which
    // returns null for an unknown name.
    engine::Button* ButtonOf(GameFailedUI* popup, const std::string& name) {
        return Node(popup, name)->GetComponent<engine::Button>();
    }

    LevelItemPtr level;
    GameFailedUI* wrapper = nullptr;
    std::vector<LevelItemPtr> launches;
};

}  // namespace

TEST_F(LevelFailedPopupTest, TheButtonsPopInAfterTheFadeAndRestartLaunchesTheSameLevelAgain) {
    GameFailedUI* popup = Open("");
    // Wrapper and real popup together must report one opening, not two.
    EXPECT_EQ(actions.Count(EGameAction::Popup_Enable), 1);
    engine::Button* restart = ButtonOf(popup, "RestartButton");
    engine::Button* menu = ButtonOf(popup, "MenuButton");
    // The two buttons are held back differently at first: restart is switched off as an object,
    // while menu is only disabled.
    EXPECT_FALSE(Node(popup, "RestartButton")->ActiveSelf());
    EXPECT_FALSE(Node(popup, "GetLiveButton")->ActiveSelf());
    EXPECT_FALSE(Node(popup, "StoryModeButton")->ActiveSelf());
    EXPECT_FALSE(menu->Enabled());
    // An empty description turns the text component off, so no blank line is drawn.
    EXPECT_FALSE(Node(popup, "Description")->GetComponent<engine::Text>()->Enabled());

    world.Advance(GameFailedUI::FadeTime + 0.2);  // the pop-ins have begun
    Tap(restart);
    Tap(menu);
    // Both buttons are already on their way in here, so being visible must not be enough to make
    // them work.
    EXPECT_TRUE(launches.empty());
    EXPECT_FALSE(ScenesController::IsLoading());

    world.Advance(GameFailedUI::ButtonTime);
    EXPECT_TRUE(restart->Enabled());
    EXPECT_TRUE(menu->Enabled());
    EXPECT_FALSE(Node(popup, "GetLiveButton")->ActiveSelf());  // the life and story buttons stay hidden
    EXPECT_FALSE(Node(popup, "StoryModeButton")->ActiveSelf());
    EXPECT_EQ(Node(popup, "GetLiveButton/LivesCount")->GetComponent<engine::Text>()->GetText(), "0");
    Tap(restart);
    ASSERT_EQ(launches.size(), 1u);
    // Compared by Equals, since the launched item need not be the same object as the one opened by
    // the fixture.
    EXPECT_TRUE(launches[0]->Equals(level.get()));
}

TEST_F(LevelFailedPopupTest, ADescriptionIsShownAndTheMenuButtonLeavesForTheMenu) {
    // The menu button starts loading this scene, so an empty one is registered under its name to
    // give the load a target.
    engine::SceneManager::Register("L10_Menu", 10, [](engine::Scene) {});
    GameFailedUI* popup = Open("Panda is still waiting for a treat!");
    auto* description = Node(popup, "Description")->GetComponent<engine::Text>();
    EXPECT_TRUE(description->Enabled());
    EXPECT_EQ(description->GetText(), "Panda is still waiting for a treat!");
    world.Advance(GameFailedUI::FadeTime + GameFailedUI::ButtonTime + 0.1);
    Tap(ButtonOf(popup, "MenuButton"));
    EXPECT_TRUE(ScenesController::IsLoading());
    // The two ways out exclude each other: going to the menu must not relaunch the level as well.
    EXPECT_TRUE(launches.empty());

    // Hiding the popup at once must report its closing a single time, the counterpart of the
    // opening checked above.
    popup->Hide(false, true);
    EXPECT_EQ(actions.Count(EGameAction::Popup_Disable), 1);
}

}  // namespace Vantor::Words::PopupsTesting
