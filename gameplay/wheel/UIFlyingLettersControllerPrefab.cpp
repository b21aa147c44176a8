/*
 * Builds the flying-letters layer and the one letter template it copies from. Build creates a
 * stretched root, places a switched-off template under it, then hands both to the controller,
 * which parents its copies to the same root.
 */
#include "foundation/ui/Palette.h"
#include "gameplay/wheel/UIFlyingLettersControllerPrefab.h"
#include "foundation/ui/UITextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/wheel/WheelLook.h"

namespace Vantor::Words {

FlyingLetterUICell* UIFlyingLettersControllerPrefab::BuildLetter(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("FlyingLetterUICell", parent);
    root->GetRectTransform()->SetSizeDelta({WheelLook::kLetterDiameter, WheelLook::kLetterDiameter});
    auto* body = engine::GameObject::CreateUI("Image", root->GetTransform());
    body->GetRectTransform()->Stretch();
    auto* image = body->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(UI::Palette::Selection);
    // A letter in flight must not catch pointer input meant for what lies beneath it.
    image->SetRaycastTarget(false);
    auto* label = engine::GameObject::CreateUI("Letter", body->GetTransform());
    label->GetRectTransform()->Stretch();
    engine::Text* text = UI::UITextLabel::Add(label, "", static_cast<int>(WheelLook::kLetterFontSize),
                                              engine::Color::White(), true);

    auto* cell = root->AddComponent<FlyingLetterUICell>();
    // The circle is drawn shape, not a sprite: the letter shows as text.
    cell->Setup(root->GetRectTransform(), body->GetRectTransform(), nullptr, text);
    cell->SetTimeAnimation(0.1f);
    // Registers this same function as the way to build another such object under a given parent.
    root->SetBuilder([](engine::Transform* p) { return BuildLetter(p)->GetGameObject(); });
    return cell;
}

UIFlyingLettersController* UIFlyingLettersControllerPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UIFlyingLettersController", parent);
    root->GetRectTransform()->Stretch();
    FlyingLetterUICell* extra = BuildLetter(root->GetTransform());
    // The template serves only as a source for copies, so it stays hidden.
    extra->GetGameObject()->SetActive(false);
    auto* controller = root->AddComponent<UIFlyingLettersController>();
    controller->SetParentTransform(root->GetTransform());
    // EXTRA is the only kind given a template here. GetLetter returns null for other kinds until
    // SetBaseLetter supplies one.
    controller->SetBaseLetter(EFlyingLetterType::EXTRA, extra);
    return controller;
}

}  // namespace Vantor::Words
