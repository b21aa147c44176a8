/*
 * Builds the object tree of a chunk view in code and registers it under Path. The canvas comes
 * first, then the layers from back to front: ground, hills, art, points. Setup then hands the
 * parts to the view component.
 */
#include "shell/map/UILevelsMapCellItemPrefab.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "shell/map/MapUiFactory.h"
#include "shell/map/UILevelsMapCellItem.h"

namespace Vantor::Screens::LevelsMap {

void UILevelsMapCellItemPrefab::Register() { engine::Prefabs::Register(Path, Build); }

engine::GameObject* UILevelsMapCellItemPrefab::Build(engine::Transform* parent) {
    using F = MapUiFactory;
    auto* root = F::Create(parent, "UILevelsMapCellItem", {0, 0}, {0, 0});
    // The root is returned inactive; the scroller activates it through the view once it has a
    // chunk and a position.
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Gives the chunk its own sorting order, which SetCanvasSortOrder changes as neighbouring
    // chunks come and go.
    canvas->SetOverrideSorting(true);
    engine::Transform* t = root->GetTransform();
    auto* back = F::CreateStretched(t, "BackImage")->AddComponent<engine::Image>();
    // The ground is only a picture and must not catch touches.
    back->SetRaycastTarget(false);
    auto* parallax = F::CreateStretched(t, "Parallax");
    // Far hills, drawn faintly over the ground, drift as the map scrolls.
    F::Circle(parallax->GetTransform(), "FarHillLeft", {-520, 300}, 720, engine::Color(1, 1, 1, 0.08f));
    F::Circle(parallax->GetTransform(), "FarHillRight", {560, -200}, 640, engine::Color(0, 0, 0, 0.05f));
    auto* prefabRoot = F::CreateStretched(t, "PrefabRoot");
    auto* pointsRoot = F::CreateStretched(t, "PointsRoot");
    root->AddComponent<UILevelsMapCellItem>()->Setup(canvas, prefabRoot->GetRectTransform(), back,
                                                     pointsRoot->GetRectTransform(), parallax->GetRectTransform());
    return root;
}

}  // namespace Vantor::Screens::LevelsMap
