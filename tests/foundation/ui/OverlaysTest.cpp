// Overlays: dialog buttons, the busy indicator, the fade, camera markers, and multi-buttons.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CameraItem.h"
#include "foundation/CamerasController.h"
#include "foundation/UICameraSetter.h"
#include "foundation/UICanvasCameraSetter.h"
#include "foundation/ui/ActivityIndicatorController.h"
#include "foundation/ui/FadeScreenController.h"
#include "foundation/ui/MessageDialogUI.h"
#include "foundation/ui/MultiButton.h"

using namespace Vantor;
using namespace Vantor::UI;
using CameraType = CamerasController::ECameraType;

namespace {

// Checks the helpers that lie over or around the windows: dialog, busy indicator, fade, camera
// markers and multi-buttons. The tests build a small object tree while its root is inactive, call
// Setup, activate it and then drive it through calls and simulated time. Timed effects are checked
// after world.Advance with some margin, so the tests fix end states and not exact frames. The
// camera test uses the shared CamerasController registry, which markers fill when they are
// activated and canvas setters read.
class OverlaysTest : public ::testing::Test {
protected:
    Testing::UiWorld world;
};

// The marker gets its camera and type before activation, so it registers under the right type. The
// moment of this call therefore decides which of two markers is the later one.
engine::Camera* MarkedCamera(const char* name, CameraType type) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* camera = go->AddComponent<engine::Camera>();
    go->AddComponent<CameraItem>()->Setup(camera, type);
    go->SetActive(true);
    return camera;
}

}  // namespace

TEST_F(OverlaysTest, ADialogButtonActsOnceUntilTheDialogIsShownAgain) {
    auto* root = engine::GameObject::CreateUI("Dialog");
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* title = engine::GameObject::CreateUI("Title", root->GetTransform())->AddComponent<engine::Text>();
    auto* message = engine::GameObject::CreateUI("Message", root->GetTransform())->AddComponent<engine::Text>();
    std::map<EMessageDialogButton, MessageDialogButtonUI*> buttons;
    for (EMessageDialogButton type : {EMessageDialogButton::OK, EMessageDialogButton::CANCEL}) {
        auto* go = engine::GameObject::CreateUI(ToString(type), root->GetTransform());
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        auto* label = engine::GameObject::CreateUI("Label", go->GetTransform())->AddComponent<engine::Text>();
        buttons[type] = go->AddComponent<MessageDialogButtonUI>();
        buttons[type]->Setup(button, label, type);
    }
    auto* dialog = root->AddComponent<MessageDialogUI>();
    dialog->Setup(canvas, title, message, buttons);
    root->SetActive(true);
    EXPECT_FALSE(dialog->IsShown());

    int ok = 0;
    // NONE as the title switches the title text off. One callback is passed, for OK, so the CANCEL
    // button has no action and its object is hidden.
    dialog->Show(ELocalizationItem::NONE, ELocalizationItem::Ok, [&] { ++ok; });
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(title->Enabled());
    EXPECT_TRUE(buttons[EMessageDialogButton::OK]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(buttons[EMessageDialogButton::CANCEL]->GetGameObject()->ActiveSelf());
    buttons[EMessageDialogButton::OK]->Button()->Press();
    // The second press comes in the same showing and must not run the callback again; the dialog
    // being still visible does not make the button live.
    buttons[EMessageDialogButton::OK]->Button()->Press();
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(dialog->IsShown());  // stays until hidden
    dialog->Hide();
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(OverlaysTest, TheIndicatorDimsToFourTenthsAndAnImmediateStopHidesItNextFrame) {
    auto* go = engine::GameObject::CreateUI("Indicator");
    go->SetActive(false);
    auto* canvas = go->AddComponent<engine::Canvas>();
    auto* dim = engine::GameObject::CreateUI("Dim", go->GetTransform())->AddComponent<engine::Image>();
    auto* indicator = go->AddComponent<ActivityIndicatorController>();
    indicator->Setup(canvas, dim);
    go->SetActive(true);
    // The test activated the object a line earlier, so the indicator switched itself off and waits
    // for a launch.
    EXPECT_FALSE(go->ActiveSelf());

    indicator->LaunchIndicator();
    EXPECT_TRUE(go->ActiveSelf());
    world.Advance(0.55);
    EXPECT_NEAR(dim->GetColor().a, 0.4f, 1e-4);
    indicator->StopIndicator(true);
    // Even an immediate stop takes effect during a frame update and not inside the call, so frames
    // must pass before the check.
    world.Step(2);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(canvas->Enabled());
}

TEST_F(OverlaysTest, TheFadeCoversAndUncoversOnItsOwnOrStaysWhenAsked) {
    auto* go = engine::GameObject::CreateUI("Fade");
    go->SetActive(false);
    auto* canvas = go->AddComponent<engine::Canvas>();
    auto* cover = engine::GameObject::CreateUI("Cover", go->GetTransform())->AddComponent<engine::Image>();
    // Starts fully transparent, so the alpha read later comes from the fade alone.
    cover->SetColor(engine::Color::Clear());
    auto* fade = go->AddComponent<FadeScreenController>();
    fade->Setup(canvas, cover, engine::Color::Black());
    go->SetActive(true);

    int done = 0;
    // With false the fade covers and then uncovers by itself, 0.5 s each way. After 0.45 s it is
    // nearly opaque and the callback has not run; by 1.10 s both halves are over, the callback has
    // run once and the object is off.
    fade->FadeIn(0.5f, false, [&] { ++done; });
    world.Advance(0.45);
    EXPECT_GT(cover->GetColor().a, 0.9f);
    EXPECT_EQ(done, 0);
    world.Advance(0.65);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(go->ActiveSelf());

    fade->FadeIn(0.5f, true, nullptr);
    // Longer than covering and uncovering together, so a fade that wrongly went on to uncover
    // would show up here. The null callback is accepted.
    world.Advance(1.5);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_NEAR(cover->GetColor().a, 1.0f, 1e-4);
    // The two times add up to 0.7 s, so the 0.8 s below covers the whole run.
    fade->FadeOut(0.5f, 0.2f, [&] { ++done; });
    world.Advance(0.8);
    EXPECT_EQ(done, 2);
    // A cover that kept taking touches after fading out would block everything beneath it while
    // being invisible.
    EXPECT_FALSE(cover->RaycastTarget());
}

TEST_F(OverlaysTest, CameraMarkersFillTheRegistryAndTheLaterMarkerWins) {
    engine::Camera* first = MarkedCamera("UI camera", CameraType::UI);
    EXPECT_EQ(CamerasController::Instance()->GetUICamera(), first);
    engine::Camera* second = MarkedCamera("UI camera 2", CameraType::UI);
    EXPECT_EQ(CamerasController::Instance()->GetUICamera(), second);
    CamerasController::Instance()->CheckCameras(true);  // a search never replaces
    EXPECT_EQ(CamerasController::Instance()->GetUICamera(), second);
    // No GAME marker exists in this test; the canvas check below relies on this null.
    EXPECT_EQ(CamerasController::Instance()->GetGameCamera(), nullptr);

    // The canvas begins with the first camera while the registry holds the second, so the result
    // tells a kept camera from a replaced one. The setter is added while the object is inactive
    // and acts on activation.
    auto setterCanvas = [&](auto setup) {
        auto* go = engine::GameObject::CreateUI("Canvas");
        go->SetActive(false);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetWorldCamera(first);
        setup(go);
        go->SetActive(true);
        return canvas;
    };
    engine::Canvas* cleared = setterCanvas([](engine::GameObject* go) {
        auto* setter = go->AddComponent<UICanvasCameraSetter>();
        setter->Setup(CameraType::GAME);
    });
    // The render mode changes even though no camera of the wanted type was found.
    EXPECT_EQ(cleared->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(cleared->WorldCamera(), first);  // no game camera: keeps its own
    engine::Canvas* ui = setterCanvas([](engine::GameObject* go) { go->AddComponent<UICameraSetter>(); });
    EXPECT_EQ(ui->WorldCamera(), second);
}

TEST_F(OverlaysTest, ADisabledMultiButtonDisablesItsTargetsWhichNeverTakeTouches) {
    auto* go = engine::GameObject::CreateUI("Multi");
    go->SetActive(false);
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<MultiButton>();
    auto* targetObject = engine::GameObject::CreateUI("Icon", go->GetTransform());
    auto* icon = targetObject->AddComponent<engine::Image>();
    auto* target = targetObject->AddComponent<MultiButtonTarget>();
    target->SetTargetGraphic(icon);
    // The link is made before activation; from then on the target takes its state from the button.
    button->AddTarget(target);
    go->SetActive(true);
    world.Step();

    button->SetInteractable(false);
    // The test allows a frame for the button's new state to reach its target.
    world.Step();
    EXPECT_FALSE(target->Interactable());
    EXPECT_EQ(target->CurrentSelectionState(), engine::Selectable::SelectionState::Disabled);
    // The icon refuses the point, which leaves the touch to the button's own image instead of the
    // child above it.
    EXPECT_FALSE(target->IsRaycastLocationValid({0, 0}, nullptr));
}
