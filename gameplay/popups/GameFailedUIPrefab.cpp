/*
 * Assembles the object tree of the lost-level popup in code and hands its parts to a GameFailedUI
 * component. Register files the builder under Path, and the wrapper carries the same Path, so
 * registration has to come before the window is first built. The builder starts with an inactive
 * root, lays out backdrop, panel, labels and buttons, wires the component and only then activates
 * the root.
 */
#include "gameplay/popups/GameFailedUIPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/Palette.h"
#include "gameplay/popups/GameFailedUI.h"
#include "gameplay/popups/PopupTemplate.h"

namespace Vantor::Words {

using P = UI::Palette;

void GameFailedUIPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* GameFailedUIPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("GameFailedUI", parent);
    root->GetRectTransform()->Stretch();
    // The root is inactive while the tree is incomplete; it is switched on at the end, once the
    // component has its main object and widgets.
    root->SetActive(false);
    auto* main = engine::GameObject::CreateUI("Main", root->GetTransform());
    main->GetRectTransform()->Stretch();
    PopupWidgets::OwnCanvas(main, SortingOrder);
    // The backdrop is a sibling of Content and starts fully transparent; the 0.8 passed to Setup
    // goes with it as its fade value.
    engine::Image* fade = PopupWidgets::Backdrop(main->GetTransform());

    auto* content = engine::GameObject::CreateUI("Content", main->GetTransform());
    content->GetRectTransform()->Stretch();
    // This group covers Content but not the backdrop, so the two can fade independently.
    auto* group = content->AddComponent<engine::CanvasGroup>();
    engine::Transform* panel =
        PopupWidgets::Panel(content->GetTransform(), "Panel", {900, 1100}, {0, 60})->GetTransform();
    // The y of 550 is half of the panel's height of 1100, which sets the ribbon across the panel's
    // top edge.
    auto* ribbon = PopupWidgets::Node(panel, "Ribbon", {680, 160}, {0, 550});
    PopupWidgets::RoundedImage(ribbon, P::Ribbon, 64)->SetRaycastTarget(false);
    PopupWidgets::Label(ribbon->GetTransform(), "Title", PopupWidgets::Term("Screen_LevelFailed"), 76,
                        engine::Color::White(), {640, 140}, {0, 4}, true);

    auto* badge = PopupWidgets::Node(panel, "Badge", {300, 300}, {0, 250});
    auto* badgeImage = badge->AddComponent<engine::Image>();
    badgeImage->SetShape(engine::Image::Shape::Circle);
    badgeImage->SetColor(P::Orange);
    badgeImage->SetRaycastTarget(false);
    PopupWidgets::Label(badge->GetTransform(), "Face", "☹", 200, engine::Color::White(), {300, 300}, {0, 6});

    // Starts empty because the reason is only known when the popup is shown.
    engine::Text* description = PopupWidgets::Label(panel, "Description", "", 54, P::Ink, {780, 240}, {0, -20});

    // The buttons come in two pairs with the same size and place: restart and getLive at y -260,
    // storyMode and goMenu at y -460. Showing both of a pair would overlap them.
    GameFailedUI::Buttons buttons;
    buttons.restart = PopupWidgets::PushButton(panel, "RestartButton", PopupWidgets::Term("Button_TryAgain"),
                                               {600, 180}, {0, -260}, P::Green);
    buttons.getLive = PopupWidgets::PushButton(panel, "GetLiveButton", "+1 ♥", {600, 180}, {0, -260}, P::Orange);
    // The count and price labels are children of the getLive button, so they move and hide with
    // it.
    engine::Text* livesCount = PopupWidgets::Label(buttons.getLive->GetTransform(), "LivesCount", "0", 48,
                                                   engine::Color::White(), {120, 80}, {240, 60}, true);
    engine::Text* livesPrice = PopupWidgets::Label(buttons.getLive->GetTransform(), "LivesPrice", "", 48,
                                                   engine::Color::White(), {200, 80}, {0, -60}, true);
    buttons.storyMode = PopupWidgets::PushButton(panel, "StoryModeButton", PopupWidgets::Term("StartButtonTitle"),
                                                 {480, 150}, {0, -460}, P::Blue);
    buttons.goMenu = PopupWidgets::PushButton(panel, "MenuButton", PopupWidgets::Term("Button_Menu"), {480, 150},
                                              {0, -460}, P::Blue);

    auto* screen = root->AddComponent<GameFailedUI>();
    screen->SetMainGameObject(main);
    screen->Setup(group, fade, 0.8f, buttons, livesCount, livesPrice, description);
    root->SetActive(true);
    return root;
}

engine::GameObject* GameFailedUIPrefab::BuildWrapper(engine::Transform* parent) {
    return PopupTemplate::Wrapper<GameFailedUI>(parent, "GameFailedUI", Path);
}

}  // namespace Vantor::Words
