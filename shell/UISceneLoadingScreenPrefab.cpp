/*
 * Builds the curtain as a root object with a canvas of its own and hands the content root, canvas,
 * group and two halves to UISceneLoadingScreen. Each half carries a hidden and a shown marker to
 * move between. The holder is inactive until Setup is done, so the curtain starts with its parts
 * set.
 */
#include "shell/UISceneLoadingScreenPrefab.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/UISceneLoadingItem.h"
#include "foundation/ui/UISceneLoadingScreen.h"
#include "shell/ShellUI.h"
#include "foundation/ui/OverlayRoot.h"

namespace Vantor::Screens {

namespace {
UI::UISceneLoadingItem* Half(engine::Transform* parent, const char* name, float shownY, float hiddenY,
                             engine::Color color) {
    engine::Image* piece = ShellUI::Panel(parent, name, {0, hiddenY}, {1400, 1100}, color, 0);
    // The markers are empty siblings of the piece, not its children, so they stay put while it
    // moves and share its coordinates.
    auto* hidden = engine::GameObject::CreateUI(std::string(name) + "Hidden", parent)->GetRectTransform();
    hidden->SetAnchoredPosition({0, hiddenY});
    auto* shown = engine::GameObject::CreateUI(std::string(name) + "Shown", parent)->GetRectTransform();
    shown->SetAnchoredPosition({0, shownY});
    auto* item = piece->GetGameObject()->AddComponent<UI::UISceneLoadingItem>();
    item->Setup(piece->GetRectTransform(), hidden, shown);
    return item;
}
}  // namespace

engine::GameObject* UISceneLoadingScreenPrefab::Build() {
    auto* holder = engine::GameObject::CreateUI("UISceneLoadingScreen");
    holder->SetActive(false);
    auto* canvas = holder->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    UI::OverlayRoot::AddScaler(holder);

    auto* root = engine::GameObject::CreateUI("Root", holder->GetTransform());
    root->GetRectTransform()->Stretch();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    ShellUI::Panel(root->GetTransform(), "Backdrop", {0, 0}, {1400, 2400}, UI::Palette::Ink.WithAlpha(0.6f), 0);
    // Shown, the halves span -10 to 1090 and -1090 to 10, so they overlap by 20 units and leave no
    // gap in the middle; hidden, their inner edges lie 1150 from it.
    UI::UISceneLoadingItem* top = Half(root->GetTransform(), "Top", 540, 1700, UI::Palette::Primary);
    UI::UISceneLoadingItem* bottom = Half(root->GetTransform(), "Bottom", -540, -1700, UI::Palette::Accent);
    ShellUI::Label(top->GetTransform(), "Title", "Pellow", {0, -470}, {1000, 160}, 120, engine::Color::White(), true);

    auto* curtain = holder->AddComponent<UI::UISceneLoadingScreen>();
    curtain->Setup(root, canvas, group, {top, bottom});
    holder->SetActive(true);
    return holder;
}

}  // namespace Vantor::Screens
