/*
 * Holds the building blocks from which the shell's scenes and popups are assembled in code. The
 * small helpers stack: Place sets a rectangle, Label and Panel create an object through it, and
 * TextButton and BuildPopupFrame are put together from those. They keep no state of their own and
 * return what they made, so callers can adjust it further. Scene builders also take their camera,
 * canvas and shared overlays from here.
 */
#include "shell/ShellUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/CameraItem.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/ActivityIndicatorControllerPrefab.h"
#include "foundation/ui/FadeScreenControllerPrefab.h"
#include "foundation/ui/MessageDialogUIPrefab.h"
#include "foundation/ui/MultiButton.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/ScreenSafePanelCorrectorTemp.h"
#include "foundation/ui/UIAdsBannerOffset.h"
#include "foundation/ui/UIAdsBannerView.h"
#include "foundation/ui/UISceneLoadingScreen.h"
#include "foundation/ui/UITextLabel.h"
#include "shell/UILocalizedText.h"
#include "shell/UISceneLoadingScreenPrefab.h"
#include "foundation/ui/OverlayRoot.h"

namespace Vantor::Screens {

void ShellUI::SceneCamera(engine::Color background, bool registerKinds) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetActive(false);  // the kinds are set up before the items wake
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(background);
    // One camera serves all three kinds, each through an item of its own. With registerKinds off
    // the scene gets a plain camera that is registered under none of them.
    if (registerKinds)
        for (auto type : {CamerasController::ECameraType::MAIN, CamerasController::ECameraType::UI,
                          CamerasController::ECameraType::GAME})
            cameraObject->AddComponent<CameraItem>()->Setup(camera, type);
    cameraObject->SetActive(true);
}

engine::Transform* ShellUI::SceneCanvas(const char* name) {
    auto* root = engine::GameObject::CreateUI(name);
    root->AddComponent<engine::Canvas>();
    UI::OverlayRoot::AddScaler(root);
    return root->GetTransform();
}

// More than one scene builder calls this, so it must not make a second set. The loading screen is
// checked by hand because its prefab is built directly, while the others go through Ensure.
void ShellUI::EnsureOverlays() {
    if (!UI::UISceneLoadingScreen::Instance()) UISceneLoadingScreenPrefab::Build();
    UI::MessageDialogUIPrefab::Ensure();
    UI::ActivityIndicatorControllerPrefab::Ensure();
    UI::FadeScreenControllerPrefab::Ensure();
}

void ShellUI::KeepInSafeArea(engine::GameObject* stretchedPanel) {
    stretchedPanel->AddComponent<UI::ScreenSafePanelCorrectorTemp>();
}

void ShellUI::LiftWithBanner(engine::GameObject* panel) { panel->AddComponent<UI::UIAdsBannerOffset>(); }

void ShellUI::BannerBackdrop(engine::Transform* canvas, engine::Color color) {
    // Active when made, so it listens from the start; the first check hides it while no banner shows.
    auto* strip = engine::GameObject::CreateUI("BannerBackdrop", canvas);
    engine::RectTransform* rect = strip->GetRectTransform();
    // Anchored along the bottom edge at full width, with the pivot at the bottom. It starts with
    // no height, and any height given later grows upwards from the screen's edge.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, 0});
    strip->AddComponent<engine::Image>()->SetColor(color);
    strip->AddComponent<UI::UIAdsBannerView>()->Setup(false);
}

// Returns the object it was given, so creating and placing can be one expression. The size is an
// absolute one only while the anchors meet in a point; with stretched anchors it is added to the
// span between them.
engine::GameObject* ShellUI::Place(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size) {
    auto* rt = go->GetRectTransform();
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return go;
}

engine::Text* ShellUI::Label(engine::Transform* parent, const std::string& name, const std::string& text,
                             engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color,
                             bool bold) {
    auto* go = Place(engine::GameObject::CreateUI(name, parent), position, size);
    return UI::UITextLabel::Add(go, text, fontSize, color, bold);
}

engine::Image* ShellUI::Panel(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                              engine::Vector2 size, engine::Color color, float cornerRadius) {
    auto* go = Place(engine::GameObject::CreateUI(name, parent), position, size);
    auto* image = go->AddComponent<engine::Image>();
    // A radius of 0 gives a plain rectangle. Callers that want a circle change the shape
    // afterwards.
    image->SetShape(cornerRadius > 0 ? engine::Image::Shape::RoundedRectangle : engine::Image::Shape::Rectangle);
    image->SetCornerRadius(cornerRadius);
    image->SetColor(color);
    return image;
}

engine::Button* ShellUI::TextButton(engine::Transform* parent, const std::string& name, const std::string& text,
                                    engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                    int fontSize) {
    // Half the height makes the ends full half circles: a height of 120 gives a radius of 60.
    const float radius = size.y * 0.5f;
    // The root is the darker rim; the face sits a little above it, so the button reads as pressable.
    engine::Image* rim = Panel(parent, name, position, size, color * 0.75f, radius);
    // Touches land on the rim, which carries the button, and its shape is used so that the empty
    // corners outside the curve do not count.
    rim->SetUseShapeForRaycast(true);
    // The face has the rim's size but sits 10 higher, which leaves a 10 unit strip of the darker
    // colour showing below it.
    engine::Image* face = Panel(rim->GetTransform(), "Face", {0, 10}, size, color, radius);
    face->SetRaycastTarget(false);
    auto* button = rim->GetGameObject()->AddComponent<UI::MultiButton>();
    button->SetTargetGraphic(face);
    // Dark letters on a light face, white ones on the others; they dim with the face.
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    engine::Text* label = Label(face->GetTransform(), "Label", text, {0, 0}, size, fontSize,
                                luma > 0.7f ? UI::Palette::Ink : engine::Color::White(), true);
    // The button's own target graphic is the face, so the label needs a target of its own to
    // follow the button's states.
    auto* labelTarget = label->GetGameObject()->AddComponent<UI::MultiButtonTarget>();
    labelTarget->SetTargetGraphic(label);
    button->AddTarget(labelTarget);
    return button;
}

// The text is set at once, so the label is right before the component has run. The component gets
// its own string, because the view may point at memory that does not last beyond the call.
engine::Text* ShellUI::Localize(engine::Text* text, std::string_view key) {
    text->SetText(LocalizationManager::GetLocalization(key));
    text->GetGameObject()->AddComponent<UILocalizedText>()->Setup(text, std::string(key));
    return text;
}

// A null button gives null. For one made by TextButton the result is its caption, the only text
// below the rim.
engine::Text* ShellUI::ButtonLabel(engine::Button* button) {
    return button ? button->GetGameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Made empty for the caller to fill. Long text wraps at a width of 760, so the panel should be
// wider than that.
engine::Text* ShellUI::Message(engine::Transform* panel, engine::Vector2 position) {
    engine::Text* text = Label(panel, "Message", "", position, {760, 420}, 52, UI::Palette::Ink);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return text;
}

// The root carries the canvas and the tweener, and below it Main holds the full-screen fade and
// the panel as siblings. The panel can therefore move and scale without taking the fade along. The
// root is returned inactive, so a caller can add and set up its own parts before anything wakes,
// and has to activate it to show the popup.
ShellUI::PopupFrame ShellUI::BuildPopupFrame(engine::Transform* parent, const std::string& name,
                                             const std::string& title, engine::Vector2 panelSize, int sortingOrder) {
    PopupFrame frame;
    frame.root = engine::GameObject::CreateUI(name, parent);
    frame.root->SetActive(false);
    frame.root->GetRectTransform()->Stretch();
    auto* canvas = frame.root->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's order unless it overrides it, so the sorting order
    // needs this flag to count.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);

    frame.main = engine::GameObject::CreateUI("Main", frame.root->GetTransform());
    frame.main->GetRectTransform()->Stretch();
    frame.group = frame.main->AddComponent<engine::CanvasGroup>();
    auto* fadeObject = engine::GameObject::CreateUI("Fade", frame.main->GetTransform());
    fadeObject->GetRectTransform()->Stretch();
    frame.fade = fadeObject->AddComponent<engine::Image>();
    // Starts with an alpha of 0, so the dark tint is not seen until something raises it.
    frame.fade->SetColor(engine::Color(0.12f, 0.07f, 0.04f, 0));

    engine::Image* panel = Panel(frame.main->GetTransform(), "Panel", {0, 0}, panelSize, UI::Palette::Panel, 56);
    frame.panel = panel->GetRectTransform();
    // Placed from the panel's top edge: with a height of 1000 the centre is at 500 - 90 = 410, and
    // a bar 130 high ends 25 below the edge. It takes no touches, being only a backdrop for the
    // title.
    Panel(panel->GetTransform(), "Header", {0, panelSize.y * 0.5f - 90}, {panelSize.x - 80, 130}, UI::Palette::Accent,
          48)
        ->SetRaycastTarget(false);
    Label(panel->GetTransform(), "Title", title, {0, panelSize.y * 0.5f - 90}, {panelSize.x - 240, 120}, 64,
          UI::Palette::Ink, true);

    // Sits in the top right corner: 70 in from both edges with a half size of 55 leaves a margin
    // of 15.
    engine::Image* close = Panel(panel->GetTransform(), "Close", {panelSize.x * 0.5f - 70, panelSize.y * 0.5f - 70},
                                 {110, 110}, UI::Palette::Primary, 55);
    close->SetShape(engine::Image::Shape::Circle);
    Label(close->GetTransform(), "Label", "×", {0, 4}, {110, 110}, 80, engine::Color::White(), true);
    frame.close = close->GetGameObject()->AddComponent<engine::Button>();
    frame.close->SetTargetGraphic(close);

    frame.tweener = frame.root->AddComponent<UI::ScreenTweener>();
    // The first list opens the popup, from 200 below the centre at 60% size to its place in 0.3 s,
    // with OutBack overshooting slightly before it settles. The second closes it in 0.2 s,
    // dropping and shrinking. It begins exactly where the first ends, so an open panel leaves
    // without a jump.
    frame.tweener->Setup(frame.panel,
                         {{0, {0, -200}, engine::Ease::Linear, {0.6f, 0.6f, 1}, engine::Ease::Linear},
                          {0.3f, {0, 0}, engine::Ease::OutBack, {1, 1, 1}, engine::Ease::OutBack}},
                         {{0, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::Linear},
                          {0.2f, {0, -300}, engine::Ease::InQuad, {0.7f, 0.7f, 1}, engine::Ease::InQuad}});
    return frame;
}

}  // namespace Vantor::Screens
