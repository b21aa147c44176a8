/*
 * Builds the drag line, the finger marker and the controller that drives them under one root, and
 * wires them together before returning. The root and both children have zero size, so they serve
 * as positions and not as areas.
 */
#include "gameplay/wheel/LetterConnectionControllerPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILineRenderer.h"
#include "foundation/ui/Palette.h"
#include "gameplay/wheel/WheelLook.h"

namespace Vantor::Words {

LetterConnectionController* LetterConnectionControllerPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("LetterConnectionController", parent);
    root->GetRectTransform()->SetSizeDelta({0, 0});

    auto* lineObject = engine::GameObject::CreateUI("Line", root->GetTransform());
    lineObject->GetRectTransform()->SetSizeDelta({0, 0});
    auto* line = lineObject->AddComponent<engine::UILineRenderer>();
    line->SetLineThickness(WheelLook::kLineThickness);
    line->SetColor(UI::Palette::Selection.WithAlpha(0.92f));
    // Stays hidden until OnLetterPointerEnter adds the first letter's point and enables it.
    line->SetEnabled(false);

    auto* raycaster = engine::GameObject::CreateUI("Raycaster", root->GetTransform());
    raycaster->GetRectTransform()->SetSizeDelta({0, 0});

    auto* controller = root->AddComponent<LetterConnectionController>();
    controller->SetLineRenderer(line);
    controller->SetRaycasterTransform(raycaster->GetTransform());
    return controller;
}

}  // namespace Vantor::Words
