/*
 * Builds the marker as two nested objects: a root that bobs and a pin that is placed left or right
 * of the level. The pin holds the tip, shadow, rim and two pictures in the same spot, the default
 * face and the avatar. The component receives the pictures through Setup and the movable parts
 * through SetPin.
 */
#include "shell/map/UILevelPointMarkerItemPrefab.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RawImage.h"
#include "shell/map/MapUiFactory.h"
#include "shell/map/UILevelPointMarkerItem.h"

namespace Vantor::Screens::LevelsMap {

void UILevelPointMarkerItemPrefab::Register() { engine::Prefabs::Register(Path, Build); }

engine::GameObject* UILevelPointMarkerItemPrefab::Build(engine::Transform* parent) {
    using F = MapUiFactory;
    auto* root = F::Create(parent, "UILevelPointMarkerItem", {0, 0}, {0, 0});
    root->SetActive(false);
    // Starts on the left, matching the tip at +52; StandBeside later moves both together.
    auto* pin = F::Create(root->GetTransform(), "Pin", {-UILevelPointMarkerItem::PinOffsetX, UILevelPointMarkerItem::PinOffsetY},
                          {124, 124})->GetTransform();
    auto* tip = F::Shape(pin, "Tip", engine::Image::Shape::Rectangle, {52, 0}, {44, 44}, engine::Color::White());
    // Turned by 45 degrees, the 44-unit square reaches about 31 from its centre, so its corner
    // lies at 83, some 21 beyond the rim's radius of 62. The rim is added later and covers the
    // inner part.
    tip->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    F::Circle(pin, "Shadow", {0, -6}, 124, engine::Color(0, 0, 0, 0.22f));
    F::Circle(pin, "Rim", {0, 0}, 124, engine::Color::White());
    auto* face = F::Circle(pin, "DefaultAvatar", {0, 0}, 100, engine::Color::FromBytes(255, 190, 60));
    // A child of the face disc, so both disappear when the avatar takes over.
    F::Label(face->GetTransform(), "☺", {0, 2}, {100, 100}, 76, engine::Color::FromBytes(120, 70, 20));
    auto* avatar = F::Create(pin, "Avatar", {0, 0}, {100, 100});
    auto* avatarImage = avatar->AddComponent<engine::RawImage>();
    avatarImage->SetRaycastTarget(false);
    auto* marker = root->AddComponent<UILevelPointMarkerItem>();
    marker->Setup(face->GetGameObject(), avatar, avatarImage);
    marker->SetPin(pin->GetGameObject()->GetRectTransform(), tip->GetRectTransform());
    return root;
}

}  // namespace Vantor::Screens::LevelsMap
