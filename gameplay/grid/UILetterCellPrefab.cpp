/*
 * Builds the letter cell as a stack of layers and hands them to the cell component as one set of
 * parts. The layers lie in an inner panel, apart from the root that holds the button and the
 * component, so the panel can be animated while the root keeps its place in the layout. The later
 * a layer is made, the higher it is drawn: normal tile, complete tile, flash, highlight, letter.
 */
#include "gameplay/grid/UILetterCellPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/grid/GridLook.h"

namespace Vantor::Words {

engine::GameObject* UILetterCellPrefab::Build(engine::Transform* parent) {
    return BuildCell(parent)->GetGameObject();
}

UILetterCell* UILetterCellPrefab::BuildCell(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("LetterCell", parent);
    root->SetActive(false);  // wired before it wakes
    // Copies are built by running this code again, so each gets parts that point to its own
    // children.
    root->SetBuilder(&UILetterCellPrefab::Build);
    root->GetRectTransform()->SetSizeDelta({120, 120});

    auto* panel = engine::GameObject::CreateUI("AnimPanel", root->GetTransform());
    panel->GetRectTransform()->Stretch();
    auto* panelGroup = panel->AddComponent<engine::CanvasGroup>();

    UILetterCell::Parts parts;
    parts.animPanel = panel->GetRectTransform();
    parts.animCanvasGroup = panelGroup;
    engine::Image* background = GridLook::Tile("Background", panel->GetTransform(), GridLook::TileRim, GridLook::TileFace);
    parts.backgroundImage = background;
    engine::Image* backActive =
        GridLook::Tile("BackActive", panel->GetTransform(), GridLook::CompleteRim, GridLook::CompleteFace);
    // The rim under it, in the normal tile, takes the touches for the whole cell. Layers above it
    // have to let them through, or the button would lose them.
    backActive->SetRaycastTarget(false);
    parts.backActiveImage = backActive;
    engine::Image* light = GridLook::RoundedChild("Light", panel->GetTransform(), GridLook::Flash, 2, 2, 2, 2);
    light->SetRaycastTarget(false);
    parts.lightImage = light;

    auto* blink = engine::GameObject::CreateUI("Blink", panel->GetTransform());
    blink->GetRectTransform()->Stretch();
    parts.blinkGameObject = blink;
    parts.blinkRectTransform = blink->GetRectTransform();
    parts.blinkCanvasGroup = blink->AddComponent<engine::CanvasGroup>();
    // Negative insets push the glow 4 units past each side: 128 units on a 120 unit cell.
    GridLook::RoundedChild("Glow", blink->GetTransform(), GridLook::Highlight, -4, -4, -4, -4)->SetRaycastTarget(false);
    engine::Color inner = GridLook::TileFace;
    // Covers the middle of the glow so that only a frame shows. The insets are one unit more than
    // those of the tile's face, which add up to 5, 9, 5 and 4 with its rim.
    GridLook::RoundedChild("Inner", blink->GetTransform(), inner, 6, 10, 6, 5)->SetRaycastTarget(false);

    auto* letter = engine::GameObject::CreateUI("Letter", panel->GetTransform());
    letter->GetRectTransform()->Stretch();
    // Raises only the bottom edge, which moves the centre of the letter up by 1.5 units, towards
    // the middle of the lifted face.
    letter->GetRectTransform()->SetOffsetMin({0, 3});
    parts.letterRectTransform = letter->GetRectTransform();
    parts.letterCanvasGroup = letter->AddComponent<engine::CanvasGroup>();
    auto* textObject = engine::GameObject::CreateUI("LetterText", letter->GetTransform());
    textObject->GetRectTransform()->Stretch();
    auto* text = textObject->AddComponent<engine::Text>();
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A glyph larger than its rect is still drawn whole instead of being wrapped or cut.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    text->SetRaycastTarget(false);
    parts.letterText = text;
    // The picture form of the letter shares the parent with the text, so moving or fading that
    // parent acts on both.
    auto* imageObject = engine::GameObject::CreateUI("LetterImage", letter->GetTransform());
    imageObject->GetRectTransform()->Stretch();
    imageObject->GetRectTransform()->SetOffsetMin({10, 10});
    imageObject->GetRectTransform()->SetOffsetMax({-10, -10});
    auto* image = imageObject->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    parts.letterImage = image;
    parts.activeTextColor = GridLook::LetterLight;
    parts.inactiveTextColor = GridLook::LetterDark;

    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    button->SetTransition(engine::Selectable::Transition::None);
    parts.button = button;

    auto* cell = root->AddComponent<UILetterCell>();
    // The parts go in while the root is inactive, so that the cell finds them when it wakes.
    cell->SetParts(parts);
    root->SetActive(true);
    return cell;
}

}  // namespace Vantor::Words
