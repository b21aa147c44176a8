// The developer overlay: when it exists and draws, opening and closing its panel, and its hidden-
// button and keyboard activators.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DevToolsWorld.h"
#include "devtools/DebugProperties.h"
#include "devtools/DevUIActivator.h"
#include "devtools/DevUIKeyboardActivator.h"
#include "devtools/DevUIPrefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "foundation/BuildSettings.h"

using namespace Vantor;
using Vantor::Testing::DevToolsWorld;
namespace fs = std::filesystem;

namespace {

// Looks the canvas up afresh on each call and gives null when its object is not found, so a test
// should assert on it before using it.
engine::Canvas* BlockerCanvas() {
    engine::GameObject* go = engine::GameObject::Find("DevCanvasUI");
    return go ? go->GetComponent<engine::Canvas>() : nullptr;
}

// Searches inside each message, so a secret is found even in the middle of a longer line.
bool LogsMention(const DevToolsWorld& world, const std::string& text) {
    for (const auto& entry : world.Logs())
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(DevUITest, WithoutTheMarkerTheOverlayExistsButDrawsNothing) {
    DevToolsWorld world;
    DevUI::Initialize();
    // A repeated start must do no harm: the overlay and its controls are still usable below.
    DevUI::Initialize();
    world.Step();
    ASSERT_NE(engine::GameObject::Find("_DevUI"), nullptr);
    EXPECT_FALSE(DevUI::IsActive());
    EXPECT_FALSE(DevUI::Instance()->Enabled());
    EXPECT_FALSE(DevUI::Instance()->OpenButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(DevUI::Instance()->Gui()->Texts().empty());
    ASSERT_NE(BlockerCanvas(), nullptr);
    EXPECT_FALSE(BlockerCanvas()->Enabled());
}

TEST(DevUITest, TheMarkerStartsDeveloperModeAndTheSmallButtonOpensAndClosesThePanel) {
    DevToolsWorld world;
    BuildSettings::SetDeveloperBuildForTests(true);
    // The marker is made by hand and not through the setter, so the flag in memory is still off.
    // That it reads true further down shows that the start took it from the file.
    std::ofstream(DebugProperties::ENABLE_BY_DEFAULT_FILE_NAME()).close();
    DevUI::Initialize();
    world.Step();
    ASSERT_TRUE(DevUI::IsActive());
    DevUI* ui = DevUI::Instance();
    EXPECT_TRUE(DebugProperties::IsEnableByDefault());
    ASSERT_TRUE(ui->OpenButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ui->OpenButtonLevelText(), "");  // no level known yet: only the build text
    EXPECT_EQ(ui->OpenButtonBuildText(), engine::Application::Version());
    DevToolsWorld::Levels().SetCurrentLevel(DevToolsWorld::Level("1_3"));
    world.Step();
    EXPECT_EQ(ui->OpenButtonLevelText(), "");  // the level id comes with the application controller
    engine::GameObject::Create("ApplicationController")->AddComponent<ApplicationController>();
    // Levels() makes the manager current again, so the controller, the manager and the level are
    // all in place before the next step draws the button.
    DevToolsWorld::Levels().SetCurrentLevel(DevToolsWorld::Level("1_3"));
    world.Step();
    EXPECT_EQ(ui->OpenButtonLevelText(), "1_3");

    world.Tap(ui->OpenButton()->GetGameObject());
    // The pass after the tap is the one that acts on it, so the panel shows as open only after
    // another step.
    world.Step();
    EXPECT_TRUE(DevUI::IsVisible());
    EXPECT_TRUE(BlockerCanvas()->Enabled());
    EXPECT_FALSE(ui->OpenButton()->GetGameObject()->ActiveSelf());
    for (const char* text : {"Close", "Disable", "Enable by default", "APP", "DEV", "Debug Log:"})
        EXPECT_NE(ui->Gui()->Find(text), nullptr) << text;

    ASSERT_TRUE(world.TapControl("Close"));
    world.Step();
    EXPECT_FALSE(DevUI::IsVisible());
    EXPECT_FALSE(BlockerCanvas()->Enabled());
    // Closing hides the panel but does not leave developer mode, so the small button comes back.
    EXPECT_TRUE(DevUI::IsActive());
    EXPECT_TRUE(ui->OpenButton()->GetGameObject()->ActiveSelf());
}

TEST(DevUITest, DisableEndsDeveloperModeForTheRunAndTheToggleKeepsTheMarker) {
    DevToolsWorld world;
    BuildSettings::SetDeveloperBuildForTests(true);
    // OpenPanel switches developer mode on by itself, so no marker exists until the toggle below
    // writes one.
    world.OpenPanel(DevUI::EDevGroup::APP);
    const fs::path marker = DebugProperties::ENABLE_BY_DEFAULT_FILE_NAME();
    ASSERT_TRUE(world.TapControl("Enable by default"));
    world.Step();
    EXPECT_TRUE(fs::exists(marker));
    ASSERT_TRUE(world.TapControl("Disable"));
    world.Step();
    // Disable ends developer mode and hides the panel together, unlike Close, and stops the
    // overlay itself.
    EXPECT_FALSE(DevUI::IsActive());
    EXPECT_FALSE(DevUI::IsVisible());
    EXPECT_FALSE(DevUI::Instance()->Enabled());
    EXPECT_FALSE(BlockerCanvas()->Enabled());
    EXPECT_TRUE(fs::exists(marker));  // the next start is in developer mode again
}

TEST(DevUITest, ASecondOverlayDestroysItselfAndNoneIsMadeOnceTheApplicationQuits) {
    DevToolsWorld world;
    DevUI::Initialize();
    DevUI* first = DevUI::Instance();
    auto* second = engine::GameObject::Create("_DevUI copy");
    // The newcomer must give way: its whole object goes, and Instance() still points at the first.
    second->AddComponent<DevUI>();
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("_DevUI copy"), nullptr);
    EXPECT_EQ(DevUI::Instance(), first);
    engine::Engine::SendApplicationQuit();
    world.Step();
    // After the quit Instance() has to return null; making a new overlay here would leave an
    // object behind during shutdown.
    EXPECT_EQ(DevUI::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("_DevUI"), nullptr);
}

TEST(DevUITest, SwitchingDeveloperModeOnMakesTheOverlay) {
    DevToolsWorld world;
    // Initialize is not called in this test: switching the mode on has to create the overlay
    // itself.
    DevUI::SetActive(true);  // as the developer link does
    world.Step();
    ASSERT_NE(DevUI::Instance(), nullptr);
    EXPECT_TRUE(DevUI::Instance()->Enabled());
    EXPECT_TRUE(DevUI::Instance()->OpenButton()->GetGameObject()->ActiveSelf());
}

// ---- the hidden taps

namespace {

// Builds a row of invisible buttons watched by one activator, in a world of its own. A test taps
// them by index with a chosen pause before each tap.
struct ActivatorFixture {
    DevToolsWorld world;
    std::vector<engine::Button*> buttons;
    DevUIActivator* activator = nullptr;

    explicit ActivatorFixture(int count) {
        BuildSettings::SetDeveloperBuildForTests(true);  // an ordinary build counts no taps
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // The canvas stays off until the buttons have been handed over, so the activator does not
        // start with an empty list.
        canvas->SetActive(false);
        for (int i = 0; i < count; ++i) {
            auto* go = engine::GameObject::CreateUI("Hidden" + std::to_string(i), canvas->GetTransform());
            // With three buttons the centres are at -300, 0 and 300. Each is 200 wide, so gaps of
            // 100 remain and a tap can hit only one.
            go->GetRectTransform()->SetAnchoredPosition({-300.0f + 300.0f * static_cast<float>(i), 0});
            go->GetRectTransform()->SetSizeDelta({200, 200});
            // Fully transparent, yet the image is still there to receive the taps.
            go->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
            buttons.push_back(go->AddComponent<engine::Button>());
        }
        activator = canvas->AddComponent<DevUIActivator>();
        activator->SetButtons(buttons);
        canvas->SetActive(true);
        world.Step();
    }
    // The wait comes before the tap, so it is the pause since the previous one.
    void TapAt(int i, double wait) {
        world.Advance(wait);
        world.Tap(buttons[i]->GetGameObject());
    }
};

}  // namespace

TEST(DevUIActivatorTest, AllButtonsTappedWithShortPausesActivateTheOverlay) {
    ActivatorFixture f(3);
    f.TapAt(2, 0);
    // The order of the buttons is free. The pauses add up to 1.5, more than the 1.2 that ends an
    // attempt in the next test, so the limit runs from the latest tap and not from the first.
    f.TapAt(0, 0.8);
    EXPECT_FALSE(DevUI::IsActive());
    f.TapAt(1, 0.7);
    EXPECT_TRUE(DevUI::IsActive());
    EXPECT_TRUE(f.world.HasLog("Activate DevUI"));
    // Success clears the count and frees the buttons, so another attempt could start at once.
    EXPECT_EQ(f.activator->CurrentCount(), 0);
    for (auto* button : f.buttons) EXPECT_TRUE(button->Interactable());
}

TEST(DevUIActivatorTest, ALongPauseStartsAfreshAndAButtonCountsOncePerAttempt) {
    ActivatorFixture f(3);
    f.TapAt(0, 0);
    f.TapAt(1, 0.8);
    f.TapAt(2, 1.2);  // the wait after the second tap ended: this tap starts a new count
    EXPECT_FALSE(DevUI::IsActive());
    EXPECT_EQ(f.activator->CurrentCount(), 1);
    f.TapAt(2, 0.1);  // not interactive after its first tap
    EXPECT_EQ(f.activator->CurrentCount(), 1);
    EXPECT_FALSE(f.buttons[2]->Interactable());
    // The long pause freed buttons 0 and 1 again, so with button 2 already counted these two taps
    // complete the set of three.
    f.TapAt(0, 0.1);
    f.TapAt(1, 0.1);
    EXPECT_TRUE(DevUI::IsActive());
}

TEST(DevUIActivatorTest, PausedGameTimeHoldsTheAttemptAndOneButtonActivatesAtOnce) {
    {
        // The inner block ends the first world before the second fixture builds its own.
        ActivatorFixture f(2);
        f.TapAt(0, 0);
        engine::Time::SetTimeScale(0);
        // A pause of 3.0 would end the attempt in running time, but at time scale 0 the wait does
        // not move on and the first tap still counts.
        f.TapAt(1, 3.0);
        engine::Time::SetTimeScale(1);
        EXPECT_TRUE(DevUI::IsActive());
    }
    ActivatorFixture single(1);
    single.TapAt(0, 0);
    EXPECT_TRUE(DevUI::IsActive());
}

TEST(DevUIActivatorTest, TheOverlayCarriesFourHiddenCornerButtonsInEveryScene) {
    DevToolsWorld world;
    BuildSettings::SetDeveloperBuildForTests(true);
    DevUI::Initialize();
    world.Step();
    auto* activator = engine::GameObject::Find("DevUIActivator")->GetComponent<DevUIActivator>();
    ASSERT_EQ(activator->Buttons().size(), 4u);
    EXPECT_FLOAT_EQ(activator->Timer(), DevUIPrefab::CornerTimer);
    // An empty scene is enough: the point is that the corner buttons outlive the change of scene.
    engine::SceneManager::Register("Other", 99, [](engine::Scene) {});
    engine::SceneManager::LoadScene("Other");
    world.Step(2);
    // A game button under a corner still gets its taps: the corners only watch.
    auto* canvas = engine::GameObject::CreateUI("GameCanvas");
    canvas->AddComponent<engine::Canvas>();
    auto* under = engine::GameObject::CreateUI("Back", canvas->GetTransform());
    // Anchors and pivot put the game's button in the top left corner, beneath one of the four
    // hidden ones.
    under->GetRectTransform()->SetAnchorMin({0, 1});
    under->GetRectTransform()->SetAnchorMax({0, 1});
    under->GetRectTransform()->SetPivot({0, 1});
    under->GetRectTransform()->SetAnchoredPosition({0, 0});
    under->GetRectTransform()->SetSizeDelta({200, 200});
    under->AddComponent<engine::Image>();
    int backTaps = 0;
    under->AddComponent<engine::Button>()->onClick.Add([&] { ++backTaps; });
    world.Step();
    for (const auto& corner : activator->Buttons()) {
        // Loading the other scene must not have destroyed the button that this entry refers to.
        ASSERT_TRUE(corner);
        world.Advance(0.3);
        world.Tap(corner->GetGameObject());
    }
    EXPECT_TRUE(DevUI::IsActive());
    // Four corners were tapped but only one lies over this button, so one tap has to reach it.
    EXPECT_EQ(backTaps, 1);
}

// ---- the keyboard code

TEST(DevUIKeyboardActivatorTest, OnlyTheRightCodeActivatesAndNoTypedTextIsEverLogged) {
    DevToolsWorld world;
    BuildSettings::SetDeveloperBuildForTests(true);
    DevUI::Initialize();
    world.Step();
    auto* keyboard = engine::GameObject::Find("DevPanelUI")->GetComponent<DevUIKeyboardActivator>();
    world.Type("tst_ok");  // the prompt is closed: keys do nothing
    EXPECT_FALSE(keyboard->IsPromptOpen());
    world.Press(engine::KeyCode::BackQuote);
    ASSERT_TRUE(keyboard->IsPromptOpen());
    // Has the right shape but the wrong letters, so only the comparison with the real code can
    // refuse it.
    world.Type("tst_ko");
    // One bullet for each of the six characters typed: the entry never shows the text itself.
    EXPECT_EQ(keyboard->EntryText(), "\u2022\u2022\u2022\u2022\u2022\u2022");
    world.Press(engine::KeyCode::Return);
    EXPECT_FALSE(DevUI::IsActive());
    EXPECT_TRUE(keyboard->IsPromptOpen());
    // A wrong code empties the entry but leaves the prompt open, so the next try needs no second
    // BackQuote.
    EXPECT_EQ(keyboard->EntryText(), "");
    world.Type("tst_oz");
    // Takes off only the last character: "tst_oz" becomes "tst_o", and the "k" typed next
    // completes the right code.
    world.Press(engine::KeyCode::Backspace);
    world.Type("k");
    world.Press(engine::KeyCode::Return);
    EXPECT_TRUE(DevUI::IsActive());
    // The code opens the panel at once as well as switching developer mode on.
    EXPECT_TRUE(DevUI::IsVisible());
    EXPECT_FALSE(keyboard->IsPromptOpen());
    EXPECT_TRUE(world.HasLog("Activate DevUI"));
    // Fragments are searched for along with the right and the wrong code, so an entry logged only
    // in part would be found too.
    for (const char* secret : {"tst_ok", "tst_ko", "tst", "_ok"}) EXPECT_FALSE(LogsMention(world, secret)) << secret;
}
