/*
 * Builds the current-word panel: a rounded background that widens with its row of tiles, a
 * disabled text holding the word, and one inactive tile as the template. The controller sits on
 * the root and switches only the panel below it, so it stays active itself while the word is
 * hidden. BuildLetter makes the template and is also registered as that tile's builder.
 */
#include "foundation/ui/Palette.h"
#include "gameplay/wheel/UICurrentWordControllerPrefab.h"
#include "foundation/ui/UITextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Vantor::Words {

namespace {
constexpr float kTileWidth = 92;
constexpr float kTileHeight = 108;
}  // namespace

UICurrentWordLetter* UICurrentWordControllerPrefab::BuildLetter(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UICurrentWordLetter", parent);
    root->GetRectTransform()->SetSizeDelta({kTileWidth, kTileHeight});
    auto* element = root->AddComponent<engine::LayoutElement>();
    // Matches the rect size set above, so the tile measures the same whether a layout reads the
    // rect or the preferred size.
    element->SetPreferredWidth(kTileWidth);
    element->SetPreferredHeight(kTileHeight);
    auto* back = root->AddComponent<engine::Image>();
    back->SetShape(engine::Image::Shape::RoundedRectangle);
    back->SetCornerRadius(20);
    back->SetColor(UI::Palette::Cream);
    back->SetRaycastTarget(false);

    auto* label = engine::GameObject::CreateUI("Letter", root->GetTransform());
    label->GetRectTransform()->Stretch();
    engine::Text* text = UI::UITextLabel::Add(label, "", 76, UI::Palette::LetterInk, true);

    auto* letter = root->AddComponent<UICurrentWordLetter>();
    letter->Setup(root->GetRectTransform(), nullptr, text);
    // Lets a tile be made again from code under another parent, with its label and references
    // wired as they are here.
    root->SetBuilder([](engine::Transform* p) { return BuildLetter(p)->GetGameObject(); });
    return letter;
}

UICurrentWordController* UICurrentWordControllerPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UICurrentWordController", parent);
    root->GetRectTransform()->SetSizeDelta({900, 140});

    auto* panel = engine::GameObject::CreateUI("Panel", root->GetTransform());
    engine::RectTransform* panelRect = panel->GetRectTransform();
    panelRect->SetSizeDelta({140, 140});
    auto* back = panel->AddComponent<engine::Image>();
    back->SetShape(engine::Image::Shape::RoundedRectangle);
    back->SetCornerRadius(36);
    back->SetColor(UI::Palette::LetterInk.WithAlpha(0.9f));
    back->SetRaycastTarget(false);
    auto* layout = panel->AddComponent<engine::HorizontalLayoutGroup>();
    // With 16 above and below, a tile of 108 exactly fills the panel's height of 140. Changing one
    // of these numbers means changing the others.
    layout->SetPadding({16, 16, 16, 16});
    layout->SetSpacing(8);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Control and expansion are off in both directions, so the tiles keep their own size and the
    // group only places them.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* fitter = panel->AddComponent<engine::ContentSizeFitter>();
    // Only the width follows the content. Three tiles give 3 * 92 + 2 * 8 + 32 = 324, while the
    // height stays at 140.
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);

    // The word as text, for readers of the panel; the tiles show it.
    auto* label = engine::GameObject::CreateUI("Word", panel->GetTransform());
    // Without this the label would count as one more child in the row and add to the panel's
    // width.
    label->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* text = label->AddComponent<engine::Text>();
    text->SetRaycastTarget(false);
    // Never drawn, but it still stores the string whose length the controller compares with the
    // next word.
    text->SetEnabled(false);

    // The template hangs under the root and not the panel, so it takes no place among the word's
    // tiles.
    UICurrentWordLetter* tile = BuildLetter(root->GetTransform());
    tile->GetGameObject()->SetActive(false);

    auto* controller = root->AddComponent<UICurrentWordController>();
    controller->Setup(panel, panelRect, back, text);
    controller->SetLetterTiles(tile, panel->GetTransform());
    // The panel starts hidden, so IsShown is false until the first word arrives.
    panel->SetActive(false);
    return controller;
}

}  // namespace Vantor::Words
