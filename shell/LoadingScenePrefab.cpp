/*
 * Builds the loading scene's objects in code and hands the ones that change to the controller.
 * Every image that should turn from grey to colour is gathered in one list while the scene is
 * built, and that list has to be complete before Setup, which copies it. The controller is made
 * after the visuals and after analytics, because switching it on starts the loading. The overlays
 * come last, with a fade from dark on the first start.
 */
#include "shell/LoadingScenePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/FadeScreenController.h"
#include "foundation/ui/Palette.h"
#include "services/AnalyticsManagerPrefab.h"
#include "shell/LoadingController.h"
#include "shell/ShellUI.h"

namespace Vantor::Screens {

namespace {
// The slider sits on the track and drives the fill's rectangle. Only the fill joins the grey list,
// so the track keeps its muted colour throughout.
engine::Slider* ProgressBar(engine::Transform* parent, std::vector<engine::Image*>& grayImages) {
    engine::Image* track = ShellUI::Panel(parent, "Progress", {0, -620}, {760, 64}, UI::Palette::Muted, 32);
    auto* fill = engine::GameObject::CreateUI("Fill", track->GetTransform());
    fill->GetRectTransform()->Stretch();
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetShape(engine::Image::Shape::RoundedRectangle);
    fillImage->SetCornerRadius(32);
    fillImage->SetColor(UI::Palette::Primary);
    grayImages.push_back(fillImage);
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetRectTransform());
    // The bar is only a display, so touches must not move its value.
    slider->SetInteractable(false);
    return slider;
}
}  // namespace

void LoadingScenePrefab::Build() {
    ShellUI::SceneCamera();
    engine::Transform* canvas = ShellUI::SceneCanvas("Canvas");
    std::vector<engine::Image*> grayImages;
    grayImages.push_back(ShellUI::Panel(canvas, "Background", {0, 0}, {1400, 2400}, UI::Palette::Background, 0));
    for (int i = 0; i < 3; ++i) {
        // The three circles are 220 apart around the centre, at x = -220, 0 and 220. With a width
        // of 180, that leaves gaps of 40.
        engine::Image* dot = ShellUI::Panel(canvas, "Letter", {-220.0f + 220.0f * i, 120}, {180, 180},
                                            i == 1 ? UI::Palette::Accent : UI::Palette::Primary, 0);
        dot->SetShape(engine::Image::Shape::Circle);
        grayImages.push_back(dot);
        ShellUI::Label(dot->GetTransform(), "Label", i == 0 ? "P" : i == 1 ? "E" : "L", {0, 0}, {180, 180}, 100,
                       engine::Color::White(), true);
    }
    ShellUI::Label(canvas, "Title", "Pellow", {0, 420}, {1000, 220}, 170, UI::Palette::Primary, true);
    engine::Slider* slider = ProgressBar(canvas, grayImages);
    engine::Text* text = ShellUI::Label(canvas, "ProgressText", "0%", {0, -720}, {400, 90}, 56, UI::Palette::Ink, true);

    // Analytics first, so the start-up's events reach their providers.
    Analytics::AnalyticsManagerPrefab::Build();
    auto* controller = engine::GameObject::Create("LoadingController");
    // Kept inactive until Setup has run, so that Awake finds the images, text and slider in place.
    controller->SetActive(false);
    controller->AddComponent<LoadingController>()->Setup(grayImages, text, slider);
    controller->SetActive(true);
    // The game opens out of the dark once, when the overlays are first made.
    const bool firstStart = !UI::FadeScreenController::Instance();
    ShellUI::EnsureOverlays();
    if (UI::FadeScreenController* fade = UI::FadeScreenController::Instance(); fade && firstStart) {
        // A fade of zero length covers the screen at once, and the second call then uncovers it
        // over the default time. Without the first, there would be no dark to open from.
        fade->FadeIn(0, true);
        fade->FadeOut(UI::FadeScreenController::DEFAULT_FADE_LENGTH);
    }
}

}  // namespace Vantor::Screens
