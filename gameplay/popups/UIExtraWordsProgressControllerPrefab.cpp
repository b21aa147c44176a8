/*
 * Builds the round extra-words button from nested circles: a rim that takes the touches, a glass
 * inside it, a fill that rises vertically and a caption on top. The controller is added to the
 * root and wired while the root is inactive, and activation comes last.
 */
#include "gameplay/popups/UIExtraWordsProgressControllerPrefab.h"

#include "foundation/ui/Palette.h"
#include "gameplay/popups/PopupWidgets.h"
#include "gameplay/popups/UIExtraWordsProgressController.h"

namespace Vantor::Words {

using P = UI::Palette;

engine::GameObject* UIExtraWordsProgressControllerPrefab::Build(engine::Transform* parent) {
    auto* root = PopupWidgets::Node(parent, "UIExtraWordsProgressController", {Size, Size});
    // Kept inactive until the end, so that the controller's OnEnable, which sets the fill amount,
    // runs with its image already assigned.
    root->SetActive(false);
    auto* anim = PopupWidgets::Node(root->GetTransform(), "AnimPanel", {Size, Size});
    auto* rim = anim->AddComponent<engine::Image>();
    rim->SetShape(engine::Image::Shape::Circle);
    rim->SetColor(P::PanelEdge);
    // Touches are tested against the circle, so the corners of the 190x190 square do not press the
    // button. The glass and the fill ignore touches and leave them to the rim.
    rim->SetUseShapeForRaycast(true);
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(rim);

    // 28 less than the rim's 190 gives 162, which leaves a border of 14 on each side.
    auto* glass = PopupWidgets::Node(anim->GetTransform(), "Glass", {Size - 28, Size - 28});
    auto* glassImage = glass->AddComponent<engine::Image>();
    glassImage->SetShape(engine::Image::Shape::Circle);
    glassImage->SetColor(P::Panel);
    glassImage->SetRaycastTarget(false);
    auto* fillObject = PopupWidgets::Node(glass->GetTransform(), "Fill", {Size - 28, Size - 28});
    auto* fill = fillObject->AddComponent<engine::Image>();
    fill->SetShape(engine::Image::Shape::Circle);
    fill->SetColor(P::Gold);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Vertical);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    PopupWidgets::Label(anim->GetTransform(), "Glyph", "ABC", 50, P::Ink, {Size, 80}, {0, 0}, true);

    // The swing gets the inner panel, not the root, so the punch rotation does not turn the object
    // the surrounding layout positions. The fill time stays at its default of 0.5 s.
    root->AddComponent<UIExtraWordsProgressController>()->Setup(button, fill, anim->GetRectTransform());
    root->SetActive(true);
    return root;
}

}  // namespace Vantor::Words
