/*
 * Builds a canvas with a screen, a popup holding a countdown label, and a toast wrapper, and
 * returns pointers to the parts a test drives. Build wires everything but opens nothing; the
 * caller shows the windows and starts the timer afterwards. The three are added to the canvas from
 * back to front, since later siblings draw over earlier ones.
 */
#pragma once
// The gallery scene of the window tests: a full screen, a popup with a countdown over it, and
// the toast, on a 1080x1920 canvas.
#include "UiWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ScreenSingleton.h"
#include "foundation/ui/UIMessageMiniScreen.h"
#include "foundation/ui/UIMessageMiniScreenPrefab.h"
#include "foundation/ui/UITimerText.h"

namespace Vantor::Testing {

class GalleryScreen : public UI::ScreenSingleton<GalleryScreen> {};
class GalleryPopup : public UI::PopupScreenSingleton<GalleryPopup> {};

// A plain bundle of pointers that owns nothing: copying it is cheap, and it is valid as long as
// the world keeps the objects alive.
struct GalleryScene {
    // Blue is four times red so that the screen stays recognisable when dimmed: a backdrop of
    // alpha 0.8 leaves a fifth, about 0.13 blue against 0.03 red.
    static constexpr engine::Color Background{0.16f, 0.32f, 0.64f, 1};

    GalleryScreen* screen = nullptr;
    GalleryPopup* popup = nullptr;
    UI::UITimerText* countdown = nullptr;
    engine::Text* countdownText = nullptr;
    UI::UIMessageMiniScreen* toastWrapper = nullptr;

    // The size delta equals the real size only while the anchors coincide, so this is not meant
    // for stretched objects. Returning the rect lets a caller chain further set-up.
    static engine::RectTransform* Box(engine::GameObject* go, engine::Vector2 size, engine::Vector2 position) {
        engine::RectTransform* rect = go->GetRectTransform();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    static GalleryScene Build() {
        GalleryScene scene;
        // Done before the wrapper is built, so the real toast can be found when it is first shown.
        UI::UIMessageMiniScreenPrefab::Register();
        auto* canvasObject = engine::GameObject::CreateUI("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // On a 540x960 target this gives a scale of one half: the 700x500 panel covers 350x250
        // pixels.
        scaler->SetReferenceResolution({1080, 1920});
        engine::Transform* canvas = canvasObject->GetTransform();

        auto* screenRoot = engine::GameObject::CreateUI("GalleryScreen", canvas);
        screenRoot->GetRectTransform()->Stretch();
        screenRoot->SetActive(false);
        auto* content = engine::GameObject::CreateUI("Content", screenRoot->GetTransform());
        content->GetRectTransform()->Stretch();
        content->AddComponent<engine::Image>()->SetColor(Background);
        scene.screen = screenRoot->AddComponent<GalleryScreen>();
        scene.screen->SetMainGameObject(content);
        screenRoot->SetActive(true);

        PopupParts parts;
        // With a backdrop and without the banner flag, so showing this popup leaves the
        // advertising state alone.
        scene.popup = BuildPopup<GalleryPopup>(parts, "GalleryPopup", true, false, canvas);
        parts.root->GetRectTransform()->Stretch();
        parts.main->GetRectTransform()->Stretch();
        Box(parts.panel->GetGameObject(), {700, 500}, {0, 0});
        auto* panelImage = parts.panel->GetGameObject()->GetComponent<engine::Image>();
        panelImage->SetShape(engine::Image::Shape::RoundedRectangle);
        panelImage->SetColor(engine::Color::White());
        Box(parts.close->GetGameObject(), {80, 80}, {300, 200})->GetGameObject()->GetComponent<engine::Image>()->SetColor(
            engine::Color(0.9f, 0.3f, 0.3f, 1));

        auto* timerObject = engine::GameObject::CreateUI("Countdown", parts.panel->GetGameObject()->GetTransform());
        // The label reaches from 40 to 160 units below the panel's centre, which is 20 to 80
        // pixels at half scale. The screenshot test counts dark pixels in exactly that band, so
        // moving the label means moving the band.
        Box(timerObject, {600, 120}, {0, -100});
        // Inactive until the timer has its text component, so activation finds the label set.
        timerObject->SetActive(false);
        scene.countdownText = timerObject->AddComponent<engine::Text>();
        scene.countdownText->SetFontSize(90);
        scene.countdownText->SetColor(engine::Color::Black());
        scene.countdownText->SetAlignment(engine::TextAnchor::MiddleCenter);
        scene.countdown = timerObject->AddComponent<UI::UITimerText>();
        scene.countdown->SetTextComponent(scene.countdownText);
        timerObject->SetActive(true);

        // Added last so that the toast lies above the popup's backdrop.
        scene.toastWrapper =
            UI::UIMessageMiniScreenPrefab::BuildWrapper(canvas)->GetComponent<UI::UIMessageMiniScreen>();
        return scene;
    }
};

}  // namespace Vantor::Testing
