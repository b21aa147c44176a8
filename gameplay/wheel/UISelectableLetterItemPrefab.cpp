/*
 * Assembles a wheel letter from code: a fixed-size root holding an animation panel, with shadow,
 * cream circle, selection circle and text stacked inside it in that order. The item component sits
 * on the root and receives references to these parts. Everything visible hangs under the panel, so
 * the wiggle turns it all together while the root and its hit area stay still.
 */
#include "foundation/ui/Palette.h"
#include "gameplay/wheel/UISelectableLetterItemPrefab.h"
#include "foundation/ui/UITextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/wheel/WheelLook.h"

namespace Vantor::Words {

namespace {

// Stretches the object over its parent and gives it a round image. The raycast setting is left to
// the caller.
engine::Image* Circle(engine::GameObject* object, engine::Color color) {
    object->GetRectTransform()->Stretch();
    auto* image = object->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(color);
    return image;
}

}  // namespace

UISelectableLetterItem* UISelectableLetterItemPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UISelectableLetterItem", parent);
    engine::RectTransform* rect = root->GetRectTransform();
    rect->SetSizeDelta({WheelLook::kLetterDiameter, WheelLook::kLetterDiameter});

    auto* panel = engine::GameObject::CreateUI("AnimPanel", rect);
    panel->GetRectTransform()->Stretch();
    auto* shadow = engine::GameObject::CreateUI("Shadow", panel->GetTransform());
    Circle(shadow, UI::Palette::LetterInk.WithAlpha(0.18f))->SetRaycastTarget(false);
    // Must follow Circle, whose stretch sets up the rectangle that is then shifted down by 8.
    shadow->GetRectTransform()->SetAnchoredPosition({0, -8});
    auto* body = engine::GameObject::CreateUI("Circle", panel->GetTransform());
    Circle(body, UI::Palette::Cream);
    auto* back = engine::GameObject::CreateUI("BackActive", panel->GetTransform());
    engine::Image* backImage = Circle(back, UI::Palette::Selection);
    backImage->SetRaycastTarget(false);

    auto* label = engine::GameObject::CreateUI("Letter", panel->GetTransform());
    label->GetRectTransform()->Stretch();
    engine::Text* text = UI::UITextLabel::Add(label, "", static_cast<int>(WheelLook::kLetterFontSize),
                                              engine::Color::White(), true);

    auto* item = root->AddComponent<UISelectableLetterItem>();
    // The cream circle is passed as the image rectangle, so LetterRectTransform() returns it as
    // the starting place for flying letters.
    item->SetRectTransforms(rect, body->GetRectTransform(), panel->GetRectTransform());
    item->SetLetterText(text);
    item->SetBackActiveImage(backImage);
    item->SetTextColors(engine::Color::White(), UI::Palette::LetterInk);
    // Half the root's side, which makes the hit area match the drawn circle.
    item->SetRaycastRadius(WheelLook::kLetterDiameter / 2);
    // Comes after the text, background and colours are wired, because SetState applies them at
    // once and hides the selection circle.
    item->SetState(false, false);
    root->SetBuilder([](engine::Transform* p) { return Build(p)->GetGameObject(); });
    return item;
}

}  // namespace Vantor::Words
