/*
 * Builds the two views of a word streak, the praise label and the glow. Both follow one pattern:
 * an inactive root, a child that is the visible part, the component on the root, Setup, and only
 * then activation. The component hides and shows the child and leaves its own root active, so it
 * goes on living and hearing events while nothing is visible.
 */
#include "gameplay/screen/UIComboWordContainerPrefab.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/popups/PopupWidgets.h"

namespace Vantor::Words {

UIComboWordContainer* UIComboWordContainerPrefab::Build(engine::Transform* parent, engine::Vector2 position) {
    auto* root = PopupWidgets::Node(parent, "UIComboWordContainer", {620, 130}, position);
    // Kept inactive until the parts are set, because Awake reads the colours and would disable the
    // component if it ran before Setup.
    root->SetActive(false);
    auto* label = PopupWidgets::Node(root->GetTransform(), "Label", {620, 130});
    auto* group = label->AddComponent<engine::CanvasGroup>();
    // The label lies over the play area, so neither its group nor its image may catch touches.
    group->SetBlocksRaycasts(false);
    // A radius of 65 is half the height of 130, which rounds the ends into full half circles.
    engine::Image* back = PopupWidgets::RoundedImage(label, PopupWidgets::Palette::Orange, 65);
    back->SetRaycastTarget(false);
    engine::Text* text = PopupWidgets::Label(label->GetTransform(), "Text", "", 72, engine::Color::White(), {580, 116},
                                             {0, 2}, true);
    auto* combo = root->AddComponent<UIComboWordContainer>();
    UIComboWordContainer::Parts parts;
    // The label is passed as root, not the node holding the component, so that the drop to {0, 0}
    // is relative to `position`.
    parts.root = label;
    parts.canvasGroup = group;
    parts.wordText = text;
    parts.backImage = back;
    // One colour for each streak from 1 to 5, matching MaxComboWords.
    parts.colors = {engine::Color::FromBytes(102, 187, 106), engine::Color::FromBytes(66, 165, 245),
                    engine::Color::FromBytes(171, 71, 188), engine::Color::FromBytes(255, 167, 38),
                    engine::Color::FromBytes(239, 83, 80)};
    parts.animPosition = {0, 60};  // drops into its place over the wheel, clear of the grid
    combo->Setup(parts);
    root->SetActive(true);
    return combo;
}

UIComboWordEffect* UIComboWordContainerPrefab::BuildEffect(engine::Transform* parent, engine::Vector2 position,
                                                          float size) {
    auto* root = PopupWidgets::Node(parent, "UIComboWordEffect", {size, size}, position);
    // Awake hides the glow at once, so it too must wait until Setup has told it what to hide.
    root->SetActive(false);
    auto* glow = PopupWidgets::Node(root->GetTransform(), "Glow", {size, size});
    auto* group = glow->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    auto* halo = glow->AddComponent<engine::Image>();
    halo->SetShape(engine::Image::Shape::Circle);
    halo->SetColor({1.0f, 0.85f, 0.4f, 0.35f});
    halo->SetRaycastTarget(false);
    // The sparks sit under the glow, so hiding or fading the glow's node takes them along.
    auto* sparks = PopupWidgets::Node(glow->GetTransform(), "Sparks", {size, size});
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->SetRaycastTarget(false);
    auto* effect = root->AddComponent<UIComboWordEffect>();
    effect->Setup(glow, group, {particles});
    root->SetActive(true);
    return effect;
}

}  // namespace Vantor::Words
