/*
 * Builds the cell item templates in code from plain shapes and images. Each builder makes an
 * inactive root, adds a canvas group, the picture and the item component, hands the component its
 * parts, and ends in Finish, which sets the kind and activates the root. Each root also carries a
 * builder that calls the same function again, so a copy is assembled with its own children and
 * references.
 */
#include "gameplay/grid/LetterCellItemsPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/grid/LetterCellBumblebeeItem.h"
#include "gameplay/grid/LetterCellFoodItem.h"
#include "gameplay/grid/LetterCellPresentItem.h"

namespace Vantor::Words {

namespace {

// Makes the bare root shared by the items. The caller still has to add the canvas group and the
// item component and then call Finish, as the root stays inactive until then.
engine::GameObject* ItemRoot(const char* name, engine::Transform* parent, engine::GameObject::Builder builder) {
    auto* root = engine::GameObject::CreateUI(name, parent);
    root->SetActive(false);  // wired before it wakes
    root->SetBuilder(std::move(builder));
    root->GetRectTransform()->SetSizeDelta({120, 120});
    return root;
}

// Draws one part of a picture. The anchors are fractions of the parent, so the part keeps its
// place and proportion when the parent is resized.
engine::Image* Shape(const char* name, engine::Transform* parent, engine::Image::Shape shape, engine::Color color,
                     engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    auto* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->GetRectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // With a zero size delta the rect is exactly the anchored area: anchors 0.1 to 0.9 on a 120
    // unit parent give 96 units.
    rect->SetSizeDelta({0, 0});
    auto* image = object->AddComponent<engine::Image>();
    image->SetShape(shape);
    image->SetCornerRadius(10);
    image->SetColor(color);
    // The parts are only drawn; they must not take touches from the letter cell under the item.
    image->SetRaycastTarget(false);
    return image;
}

template <typename T>
T* Finish(engine::GameObject* root, T* item, ECellItemId kind) {
    // Hands over the canvas group found on the root, so the builder must have added it before this
    // call.
    item->Setup(root->GetComponent<engine::CanvasGroup>(), kind);
    // Comes last, because activation may wake the components and they need their parts by then.
    root->SetActive(true);
    return item;
}

// Both kinds of food differ here only in name, glow colour and kind. The picture has no sprite
// yet; the item sets it when shown, once the animal is known.
LetterCellFoodItem* BuildFoodOf(engine::Transform* parent, ECellItemId kind, engine::GameObject::Builder builder) {
    auto* root = ItemRoot(kind == ECellItemId::FOOD ? "FoodItem" : "BadFoodItem", parent, std::move(builder));
    root->AddComponent<engine::CanvasGroup>();
    const engine::Color glowColor =
        kind == ECellItemId::FOOD ? engine::Color::FromBytes(255, 236, 120, 190) : engine::Color::FromBytes(170, 120, 255, 170);
    // Made before the picture so that it is drawn behind it. The anchors reach past the root: 1.2
    // times 120 is 144 units, against 96 for the picture.
    engine::Image* glow = Shape("Glow", root->GetTransform(), engine::Image::Shape::Circle, glowColor, {-0.1f, -0.1f},
                                {1.1f, 1.1f});
    engine::Image* picture =
        Shape("Picture", root->GetTransform(), engine::Image::Shape::Rectangle, engine::Color::White(), {0.1f, 0.1f}, {0.9f, 0.9f});
    picture->SetPreserveAspect(true);
    auto* button = root->AddComponent<engine::Button>();
    button->SetTransition(engine::Selectable::Transition::None);
    auto* item = root->AddComponent<LetterCellFoodItem>();
    item->SetFood(picture, glow, button);
    return Finish(root, item, kind);
}

}  // namespace

LetterCellBumblebeeItem* LetterCellItemsPrefab::BuildBumblebee(engine::Transform* parent) {
    auto* root = ItemRoot("BumblebeeItem", parent,
                          [](engine::Transform* p) { return BuildBumblebee(p)->GetGameObject(); });
    root->AddComponent<engine::CanvasGroup>();
    // The bee has a rect of fixed size instead of a stretched one. ResetSize compares this size
    // with the item's to find the scale, and the shapes inside follow that scale.
    auto* bee = engine::GameObject::CreateUI("Bumblebee", root->GetTransform());
    bee->GetRectTransform()->SetSizeDelta({120, 120});
    const auto circle = engine::Image::Shape::Circle;
    // Siblings are drawn in the order they are made: the back wing goes under the body, the
    // stripes, front wing and eye over it. The eye is on the right, so the unmirrored picture
    // faces right, as LookToSide expects of a positive scale.
    Shape("WingBack", bee->GetTransform(), circle, engine::Color(0.86f, 0.95f, 1.0f, 0.9f), {0.18f, 0.5f}, {0.52f, 0.9f});
    Shape("Body", bee->GetTransform(), circle, engine::Color::FromBytes(255, 200, 40), {0.12f, 0.18f}, {0.88f, 0.72f});
    Shape("Stripe", bee->GetTransform(), engine::Image::Shape::RoundedRectangle, engine::Color::FromBytes(60, 40, 30),
          {0.4f, 0.2f}, {0.5f, 0.7f});
    Shape("Stripe2", bee->GetTransform(), engine::Image::Shape::RoundedRectangle, engine::Color::FromBytes(60, 40, 30),
          {0.58f, 0.22f}, {0.67f, 0.68f});
    Shape("WingFront", bee->GetTransform(), circle, engine::Color(0.93f, 0.98f, 1.0f, 0.95f), {0.42f, 0.52f}, {0.74f, 0.92f});
    Shape("Eye", bee->GetTransform(), circle, engine::Color::FromBytes(40, 30, 25), {0.74f, 0.45f}, {0.82f, 0.55f});
    auto* item = root->AddComponent<LetterCellBumblebeeItem>();
    item->SetBumblebee(bee->GetRectTransform());
    return Finish(root, item, ECellItemId::BUMBLEBEE);
}

LetterCellFoodItem* LetterCellItemsPrefab::BuildFood(engine::Transform* parent) {
    return BuildFoodOf(parent, ECellItemId::FOOD, [](engine::Transform* p) { return BuildFood(p)->GetGameObject(); });
}

LetterCellFoodItem* LetterCellItemsPrefab::BuildBadFood(engine::Transform* parent) {
    return BuildFoodOf(parent, ECellItemId::FOOD_BAD, [](engine::Transform* p) { return BuildBadFood(p)->GetGameObject(); });
}

LetterCellPresentItem* LetterCellItemsPrefab::BuildPresent(engine::Transform* parent) {
    auto* root = ItemRoot("PresentItem", parent, [](engine::Transform* p) { return BuildPresent(p)->GetGameObject(); });
    root->AddComponent<engine::CanvasGroup>();
    const auto rounded = engine::Image::Shape::RoundedRectangle;
    Shape("Box", root->GetTransform(), rounded, engine::Color::FromBytes(226, 62, 74), {0.15f, 0.12f}, {0.85f, 0.72f});
    // The lid starts at 0.62 and the box ends at 0.72, so the lid covers the top edge of the box;
    // the ribbon, made later, crosses both.
    Shape("Lid", root->GetTransform(), rounded, engine::Color::FromBytes(240, 84, 92), {0.1f, 0.62f}, {0.9f, 0.8f});
    const engine::Color ribbon = engine::Color::FromBytes(255, 214, 64);
    Shape("RibbonV", root->GetTransform(), engine::Image::Shape::Rectangle, ribbon, {0.45f, 0.12f}, {0.55f, 0.8f});
    Shape("BowLeft", root->GetTransform(), engine::Image::Shape::Circle, ribbon, {0.3f, 0.76f}, {0.48f, 0.92f});
    Shape("BowRight", root->GetTransform(), engine::Image::Shape::Circle, ribbon, {0.52f, 0.76f}, {0.7f, 0.92f});
    auto* item = root->AddComponent<LetterCellPresentItem>();
    return Finish(root, item, ECellItemId::PRESENT_BOX);
}

}  // namespace Vantor::Words
