/*
 * Builds the overlay's object tree in code and wires it to its components. Build makes the canvas
 * root, a parent for the labels and one template label, then passes them to the viewer, which
 * feeds the template to its pool.
 */
#include "services/leaderboard/UILeaderboardScoreViewerPrefab.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/UITextLabel.h"
#include "services/leaderboard/LeaderboardWidgets.h"
#include "services/leaderboard/UILeaderboardScoreViewer.h"
#include "foundation/ui/PopupWindowRoot.h"

namespace Vantor::Words {

using Screens::Leaderboard::LeaderboardWidgets;

engine::GameObject* UILeaderboardScoreViewerPrefab::BuildLabel(engine::Transform* parent) {
    auto* go = engine::GameObject::CreateUI("ScoreLabel", parent);
    // Stays hidden until a flight's Prepare switches it on, so the bare template is not seen on
    // the overlay.
    go->SetActive(false);
    go->GetRectTransform()->SetSizeDelta({260, 110});
    auto* item = go->AddComponent<UILeaderboardScoreItem>();
    // Sits on the label's root, so one alpha fades the back shape and the text together.
    auto* group = go->AddComponent<engine::CanvasGroup>();
    UI::UIShape::Add(go->GetTransform(), "Back", {260, 110}, engine::Color(0.3f, 0.16f, 0.4f, 0.85f),
                                 engine::Image::Shape::RoundedRectangle, 55);
    // "+0" is a placeholder that each flight overwrites.
    engine::Text* text = UI::UITextLabel::Add(go->GetTransform(), "Text", "+0", 70,
                                                     engine::Color::FromBytes(255, 214, 72), true, {240, 100}, {0, 0});
    // No time is given, so the default of 1 s holds and a flight between two points takes 4/3 s.
    item->Setup({.gameObject = go,
                 .rectTransform = go->GetRectTransform(),
                 .canvasGroup = group,
                 .textRectTransform = text->GetRectTransform(),
                 .text = text});
    // Registers this same function as the label's builder, so its signature has to keep to what
    // SetBuilder takes.
    go->SetBuilder(&BuildLabel);
    return go;
}

engine::GameObject* UILeaderboardScoreViewerPrefab::Build(engine::Transform* parent) {
    engine::GameObject* root = UI::PopupWindowRoot::CanvasRoot(parent, "UILeaderboardScoreViewer", SortingOrder);
    auto* canvas = root->GetComponent<engine::Canvas>();
    auto* items = engine::GameObject::CreateUI("Items", root->GetTransform());
    auto* viewer = root->AddComponent<UILeaderboardScoreViewer>();
    // The template is created under the same parent that the viewer gives its pool.
    viewer->Setup({.gameObject = root,
                   .canvas = canvas,
                   .rootItems = items->GetRectTransform(),
                   .baseScoreItem = BuildLabel(items->GetTransform())->GetComponent<UILeaderboardScoreItem>()});
    // The root is returned active; hiding it is left to the viewer's own Awake and SetActive.
    root->SetActive(true);
    return root;
}

}  // namespace Vantor::Words
