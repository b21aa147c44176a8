/*
 * Builds the panel's object tree and wires it into one component. A fixed slot in the top right
 * corner carries the component and holds two stretched children: the coloured tab, which slides,
 * and the layer the particles fly in. Only the tab is handed over as the object to hide, so the
 * component's own object and the particle layer stay active while the tab is out of sight.
 */
#include "meta/UICognitionPanelPrefab.h"
#include "foundation/ui/UITextLabel.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/FlyingParticlesController.h"
#include "foundation/ui/ParticlesTarget.h"
#include "meta/UICognitionPanel.h"

namespace Vantor::Pellow::Cognition {

namespace {

// Makes the template for the flying particles. It is inactive, so the template itself doesn't
// show, and it names this same function as its builder.
engine::GameObject* BuildSparks(engine::Transform* parent) {
    auto* go = engine::GameObject::CreateUI("Sparks", parent);
    go->SetActive(false);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->SetDuration(0.6f);
    system->SetRateOverTime(1.0f);
    system->SetStartLifetime(0.5f, 0.8f);
    system->SetStartSize(18, 30);
    system->SetStartColor(engine::Color::FromBytes(255, 214, 92));
    system->SetFadeOut(true);
    auto* target = go->AddComponent<UI::ParticlesTarget>();
    target->SetParticleSystem(system);
    go->SetBuilder(BuildSparks);
    return go;
}

engine::Text* AddLabel(engine::Transform* parent, const char* name, const char* text, int size, engine::Color color) {
    return UI::UITextLabel::Add(engine::GameObject::CreateUI(name, parent), text, size, color, true);
}

}  // namespace

engine::GameObject* UICognitionPanelPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UICognitionPanel", parent);
    // Inactive until the end of the build: the component's Awake hides the tab and writes the
    // score through references that are set only at the bottom.
    root->SetActive(false);
    engine::RectTransform* slot = root->GetRectTransform();
    slot->SetAnchorMin({1, 1});
    slot->SetAnchorMax({1, 1});
    slot->SetPivot({1, 1});
    // In the band under the top bar, clear of the grid below it and of the special modes' counters
    // beside it.
    slot->SetSizeDelta({300, 110});
    // With anchor and pivot both at the top right, the slot covers 225 to 335 units below the
    // parent's top edge.
    slot->SetAnchoredPosition({0, -225});

    auto* panel = engine::GameObject::CreateUI("Panel", root->GetTransform());
    engine::RectTransform* panelRect = panel->GetRectTransform();
    panelRect->Stretch();
    auto* background = panel->AddComponent<engine::Image>();
    background->SetShape(engine::Image::Shape::RoundedRectangle);
    background->SetCornerRadius(56);
    background->SetColor(engine::Color::FromBytes(255, 146, 64));
    background->SetRaycastTarget(false);

    auto* star = AddLabel(panel->GetTransform(), "Star", "\xE2\x98\x85", 72, engine::Color::FromBytes(255, 236, 150));
    engine::RectTransform* starRect = star->GetRectTransform();
    starRect->SetAnchorMin({0, 0});
    starRect->SetAnchorMax({0, 1});
    starRect->SetPivot({0, 0.5f});
    starRect->SetSizeDelta({110, 0});
    starRect->SetAnchoredPosition({16, 0});

    auto* value = AddLabel(panel->GetTransform(), "Value", "0", 64, engine::Color::White());
    engine::RectTransform* valueRect = value->GetRectTransform();
    valueRect->Stretch();
    valueRect->SetOffsetMin({120, 0});
    // Leaves 300 - 120 - 40 = 140 units for the number, to the right of the star.
    valueRect->SetOffsetMax({-40, 0});

    auto* fly = engine::GameObject::CreateUI("Fly", root->GetTransform());
    fly->GetRectTransform()->Stretch();
    BuildSparks(fly->GetTransform());
    auto* flying = fly->AddComponent<UI::FlyingParticlesController>();
    // Child 0 is the template just built; a child added to this object before it would shift the
    // index.
    flying->SetTemplate(fly->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<UI::ParticlesTarget>());

    auto* component = root->AddComponent<UICognitionPanel>();
    component->_gameObject = panel;
    component->_rectTransform = panelRect;
    component->_valueText = value;
    component->_flyingParticles = flying;
    component->_fromTransform = root->GetTransform();
    component->_targetTransform = star->GetTransform();
    root->SetActive(true);
    return root;
}

}  // namespace Vantor::Pellow::Cognition
