/*
 * Builds the child objects of the developer overlay and collects pointers to the pieces the
 * overlay steers later. BuildParts makes two canvases under the overlay's transform, fills the
 * second one through the Build helpers, and hands the gathered DevUI::Parts over in one SetParts
 * call at the end. Most rectangles are placed by Area as fractions of their parent, so the layout
 * follows the shape of the screen. The panel, the open button and the code prompt start inactive
 * and the blocker canvas starts disabled; nothing here shows them.
 */
#include "devtools/DevUIPrefab.h"

#include "devtools/DevGui.h"
#include "devtools/DevUI.h"
#include "devtools/DevUIActivator.h"
#include "devtools/DevUIKeyboardActivator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Vantor {

namespace {

// The returned object carries the Canvas itself, which is how BuildParts can fetch it again with
// GetComponent. A match of 0.5 weighs width and height equally when the reference resolution is
// scaled to the screen.
engine::GameObject* CanvasRoot(engine::Transform* parent, const char* name, int order, engine::Vector2 reference,
                               float match) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->Stretch();
    go->AddComponent<engine::Canvas>()->SetSortingOrder(order);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(reference);
    scaler->SetMatchWidthOrHeight(match);
    return go;
}

// A child spanning the given fractions of its parent.
engine::GameObject* Area(engine::Transform* parent, const char* name, engine::Vector2 min, engine::Vector2 max) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rt = go->GetRectTransform();
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    // Zero offsets put the edges exactly on the anchors. A caller that wants a margin sets the
    // offsets again afterwards, as BuildPanel does for the viewport.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    return go;
}

// Centred text that starts from `size` and may shrink to 14 to fit its area, so `size` is an upper
// limit and should not be below 14.
engine::Text* Caption(engine::Transform* parent, const char* name, engine::Vector2 min, engine::Vector2 max, int size,
                      engine::Color color, bool bold) {
    auto* text = Area(parent, name, min, max)->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Regular);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(14);
    text->SetResizeTextMaxSize(size);
    // Presses pass through the text to the graphic behind it, such as the face of the open button.
    text->SetRaycastTarget(false);
    return text;
}

// The closed state's button at the left edge: the GUI area (0, 250, 80, 30) of the 400x600 space.
void BuildOpenButton(engine::Transform* canvas, DevUI::Parts& parts) {
    // GUI y counts down from the top while anchors count up from the bottom, hence the "1 -". With
    // a height of 600, top is 1 - 250/600, about 0.583, and bottom is 1 - 280/600, about 0.533.
    constexpr float top = 1 - 250 / DevUI::NativeHeight, bottom = 1 - 280 / DevUI::NativeHeight;
    auto* go = Area(canvas, "DevOpenButton", {0, bottom}, {80 / DevUI::NativeWidth, top});
    auto* face = go->AddComponent<engine::Image>();
    face->SetShape(engine::Image::Shape::RoundedRectangle);
    face->SetCornerRadius(16);
    face->SetColor(DevGui::PanelColor);
    parts.openButton = go->AddComponent<engine::Button>();
    parts.openButton->SetTargetGraphic(face);
    // The captions get no text here; they are reached later through the parts. Their areas overlap
    // a little, from 0.58 to 0.62 of the button's height.
    parts.openBuildText =
        Caption(go->GetTransform(), "Build", {0, 0.58f}, {1, 1}, 32, engine::Color(1, 0.19f, 0.18f, 1), true);
    parts.openLevelText = Caption(go->GetTransform(), "Level", {0, 0}, {1, 0.62f}, 38, engine::Color::White(), false);
    go->SetActive(false);
}

// The nesting is panel, viewport, content: the panel carries the ScrollRect, the viewport clips,
// and the content is what moves.
void BuildPanel(engine::Transform* canvas, DevUI::Parts& parts) {
    auto* panel = Area(canvas, "DevPanel", {0, 0}, {DevUI::PanelWidth / DevUI::NativeWidth, 1});
    auto* background = panel->AddComponent<engine::Image>();
    background->SetColor(DevGui::PanelColor);  // also keeps taps on the panel from the game below
    auto* viewport = Area(panel->GetTransform(), "Viewport", {0, 0}, {1, 1});
    // A margin of 24 units on each side. The upper offset is negative because it is measured from
    // the top right corner, so inwards is minus.
    viewport->GetRectTransform()->SetOffsetMin({24, 24});
    viewport->GetRectTransform()->SetOffsetMax({-24, -24});
    // The mask takes its shape from the image on the same object, so both are needed; the image
    // itself is not drawn because the mask graphic is switched off.
    viewport->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.01f));
    viewport->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    auto* content = engine::GameObject::CreateUI("Content", viewport->GetTransform());
    engine::RectTransform* rt = content->GetRectTransform();
    // Anchors and pivot on the viewport's top edge make the content as wide as the viewport and
    // let it grow downwards from the top. Its height is zero until something sets it.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    auto* scroll = panel->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(rt);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(60);
    parts.panel = panel;
    parts.scroll = scroll;
    parts.content = rt;
    panel->SetActive(false);
}

// Four hidden buttons in the corners of the screen, tapped in any order within a second each. They
// watch the presses without taking them, so the game's controls below still get every tap.
void BuildActivator(engine::Transform* canvas) {
    auto* root = Area(canvas, "DevUIActivator", {0, 0}, {1, 1});
    std::vector<engine::Button*> buttons;
    const engine::Vector2 corners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const engine::Vector2 corner : corners) {
        auto* go = engine::GameObject::CreateUI("Corner", root->GetTransform());
        engine::RectTransform* rt = go->GetRectTransform();
        rt->SetAnchorMin(corner);
        // Anchor and pivot share the corner, so the square lies wholly inside the screen: for {1,
        // 1} on a 1080x1920 canvas it covers x from 1020 to 1080 and y from 1860 to 1920.
        rt->SetAnchorMax(corner);
        rt->SetPivot(corner);
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta({DevUIPrefab::CornerSize, DevUIPrefab::CornerSize});
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor(engine::Color(0, 0, 0, 0));
        auto* button = go->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        // No press effect, so the fully clear image stays unseen when it is tapped.
        button->SetTransition(engine::Selectable::Transition::None);
        buttons.push_back(button);
    }
    auto* activator = root->AddComponent<DevUIActivator>();
    activator->SetButtons(buttons);
    activator->SetPassive(true);
    activator->SetTimer(DevUIPrefab::CornerTimer);
}

// The keyboard activator sits on the canvas object and not on the prompt, so it stays on an active
// object while the prompt it controls is hidden.
void BuildCodePrompt(engine::Transform* canvas) {
    auto* prompt = Area(canvas, "DevCodePrompt", {0.1f, 0.45f}, {0.9f, 0.55f});
    auto* face = prompt->AddComponent<engine::Image>();
    face->SetShape(engine::Image::Shape::RoundedRectangle);
    face->SetCornerRadius(24);
    face->SetColor(DevGui::PanelColor);
    auto* title = Caption(prompt->GetTransform(), "Title", {0, 0.55f}, {1, 0.95f}, 40, DevGui::TextColor, true);
    title->SetText("Developer code");
    auto* entry = Caption(prompt->GetTransform(), "Entry", {0, 0.05f}, {1, 0.55f}, 56, DevGui::SelectedColor, true);
    prompt->SetActive(false);
    canvas->GetGameObject()->AddComponent<DevUIKeyboardActivator>()->SetPrompt(prompt, title, entry);
}

}  // namespace

void DevUIPrefab::BuildParts(DevUI& ui) {
    engine::Transform* root = ui.GetTransform();
    DevUI::Parts parts;
    auto* blocker = CanvasRoot(root, "DevCanvasUI", DevUI::BlockerSortingOrder,
                               {DevUI::NativeWidth, DevUI::NativeHeight}, 0.5f);
    parts.blockerCanvas = blocker->GetComponent<engine::Canvas>();
    auto* blockerImage =
        Area(blocker->GetTransform(), "BlockerUI", {0, 0}, {DevUI::PanelWidth / DevUI::NativeWidth, 1})
            ->AddComponent<engine::Image>();
    blockerImage->SetColor(engine::Color(0, 0, 0, 0));
    // Only the Canvas component is switched off; the object stays active, unlike the panel, which
    // is deactivated as a whole.
    parts.blockerCanvas->SetEnabled(false);

    auto* canvas = CanvasRoot(root, "DevPanelUI", DevUI::PanelSortingOrder, {1080, 1920}, 0.5f);
    // The order of these calls is the order of the children under the canvas, with the corner
    // buttons first and the code prompt last.
    BuildActivator(canvas->GetTransform());
    BuildPanel(canvas->GetTransform(), parts);
    BuildOpenButton(canvas->GetTransform(), parts);
    BuildCodePrompt(canvas->GetTransform());
    ui.SetParts(parts);
}

}  // namespace Vantor
