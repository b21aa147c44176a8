/*
 * Registers and builds the chest badge from plain shapes, added from back to front, and hands the
 * chest body to the badge component.
 */
#include "shell/map/UILevelPointChestItemPrefab.h"
#include "engine/core/Prefabs.h"
#include "shell/map/MapUiFactory.h"
#include "shell/map/UILevelPointChestItem.h"

namespace Vantor::Screens::LevelsMap {

void UILevelPointChestItemPrefab::Register() { engine::Prefabs::Register(Path, Build); }

engine::GameObject* UILevelPointChestItemPrefab::Build(engine::Transform* parent) {
    using F = MapUiFactory;
    using S = engine::Image::Shape;
    // The offset is from the level point's centre, towards its upper right edge.
    auto* root = F::Create(parent, "UILevelPointChestItem", {58, 52}, {76, 62});
    root->SetActive(false);
    engine::Transform* t = root->GetTransform();
    // Same size as the chest but 5 lower, so a 5-unit strip shows beneath it.
    F::Shape(t, "Shadow", S::RoundedRectangle, {0, -5}, {76, 60}, engine::Color(0, 0, 0, 0.25f), 12);
    auto* chest = F::Shape(t, "Chest", S::RoundedRectangle, {0, 0}, {76, 60}, engine::Color::FromBytes(160, 92, 48), 12);
    // The lid spans 2 to 26 within a chest that spans -30 to 30.
    F::Shape(t, "Lid", S::RoundedRectangle, {0, 14}, {76, 24}, engine::Color::FromBytes(196, 120, 64), 10);
    F::Shape(t, "Band", S::Rectangle, {0, 2}, {76, 8}, engine::Color::FromBytes(255, 204, 64));
    F::Circle(t, "Lock", {0, 0}, 18, engine::Color::FromBytes(255, 224, 110));
    root->AddComponent<UILevelPointChestItem>()->Setup(chest);
    return root;
}

}  // namespace Vantor::Screens::LevelsMap
