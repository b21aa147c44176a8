/*
 * Assembles the toast's object tree in code and registers the builder under Path. The root carries
 * an overriding canvas and the toast component, its child holds the visible strip with fade group
 * and button, and the label fills that strip. BuildWrapper makes a wrapper for the same Path
 * instead of the tree itself.
 */
#include "foundation/ui/UIMessageMiniScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIMessageMiniScreen.h"

namespace Vantor::UI {

void UIMessageMiniScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UIMessageMiniScreenPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UIMessageMiniScreen", parent);
    root->GetRectTransform()->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Lets this canvas use its own sorting order instead of following the parent canvas.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);

    auto* main = engine::GameObject::CreateUI("Main", root->GetTransform());
    engine::RectTransform* strip = main->GetRectTransform();
    strip->SetAnchorMin({0.1f, 0.5f});
    strip->SetAnchorMax({0.9f, 0.5f});
    // The anchors already span 80% of the parent's width, so a width delta of 0 keeps exactly
    // that: 864 on a parent 1080 wide. Both y anchors coincide, which makes 160 the full height.
    strip->SetSizeDelta({0, 160});
    strip->SetAnchoredPosition({0, -300});
    // Placed on the strip so that one alpha fades background and label together.
    auto* group = main->AddComponent<engine::CanvasGroup>();
    auto* background = main->AddComponent<engine::Image>();
    background->SetShape(engine::Image::Shape::RoundedRectangle);
    background->SetCornerRadius(40);
    background->SetColor(engine::Color(0.22f, 0.22f, 0.26f, 0.95f));
    auto* button = main->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);

    auto* label = engine::GameObject::CreateUI("Message", main->GetTransform());
    label->GetRectTransform()->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(48);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::White());
    // The label covers the whole strip; taking it out of hit testing lets taps land on the
    // background, the button's target.
    text->SetRaycastTarget(false);

    // Added once the group, label and button exist, since Setup wires them in.
    auto* toast = root->AddComponent<UIMessageMiniScreen>();
    toast->SetMainGameObject(main);
    toast->Setup(group, text, button);
    return root;
}

engine::GameObject* UIMessageMiniScreenPrefab::BuildWrapper(engine::Transform* parent) {
    return UIMessageMiniScreen::CreateWrapper(parent, "UIMessageMiniScreen (wrapper)", Path);
}

}  // namespace Vantor::UI
