/*
 * Builds the leaderboard popup's object tree in code and registers that builder under the prefab's
 * path. Build() makes the window frame first, then the two pages, then the tabs, since each tab
 * needs a finished page to point at. The popup component comes last, receives the pages and tabs
 * through Setup(), and is then passed to the frame's Finish().
 */
#include "services/UILeaderboardScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/UITextLabel.h"
#include "services/UILeaderboardScreen.h"
#include "services/leaderboard/LeaderboardWidgets.h"
#include "services/leaderboard/LeaderboardWindowFrame.h"
#include "services/leaderboard/UILeaderboardPagePrefab.h"

namespace Vantor::Screens::Leaderboard {

using W = LeaderboardWidgets;
using Shape = engine::Image::Shape;

namespace {

// Makes one tab from two plates of equal size and label: a cream button and a plum "Selected"
// plate, which starts hidden. `page` must not be null, as its game object is read here.
UILeaderboardTab* AddTab(engine::Transform* parent, const char* name, const std::string& label, float x,
                         UILeaderboardPage* page) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->SetSizeDelta({440, 110});
    go->GetRectTransform()->SetAnchoredPosition({x, 0});
    auto* tab = go->AddComponent<UILeaderboardTab>();
    engine::Button* button = W::AddButton(go->GetTransform(), "Button", label,
                                          UI::Palette::Darker(UI::Palette::Cream, 0.8f), {440, 110}, {0, 0});
    // A corner radius of 55 is half the height of 110, which gives the plate fully round ends.
    engine::Image* selected =
        UI::UIShape::Add(go->GetTransform(), "Selected", {440, 110}, UI::Palette::Plum, Shape::RoundedRectangle, 55);
    UI::UITextLabel::Add(selected->GetTransform(), "Label", label, 46, engine::Color::White(), true, {400, 90}, {0, 0});
    selected->GetGameObject()->SetActive(false);
    tab->Setup({.page = page,
                .button = button,
                .buttonObject = button->GetGameObject(),
                .selectedObject = selected->GetGameObject(),
                .pageObject = page->GetGameObject()});
    return tab;
}

}  // namespace

void UILeaderboardScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UILeaderboardScreenPrefab::Build(engine::Transform* parent) {
    const engine::Vector2 card{1000, 1720};
    const auto frame = LeaderboardWindowFrame::Build(parent, "UILeaderboardScreen", SortingOrder, card,
                                                     LocalizationManager::GetLocalization(UILeaderboardScreen::TitleKey));
    engine::Transform* panel = frame.panel->GetTransform();
    // Both pages share one size and position, so they cover each other and the tabs must choose
    // between them.
    UILeaderboardPage* global =
        UILeaderboardPagePrefab::Build(panel, UILeaderboardPage::ELeaderboardType::GLOBAL, {940, 1340}, {0, -150});
    UILeaderboardPage* friends =
        UILeaderboardPagePrefab::Build(panel, UILeaderboardPage::ELeaderboardType::FRIENDS, {940, 1340}, {0, -150});

    auto* strip = engine::GameObject::CreateUI("Tabs", panel);
    strip->GetRectTransform()->SetSizeDelta({940, 110});
    // For the card height of 1720 this gives y = 860 - 260 = 600.
    strip->GetRectTransform()->SetAnchoredPosition({0, card.y * 0.5f - 260});
    auto* popup = frame.root->AddComponent<UILeaderboardScreen>();
    UILeaderboardScreen::Parts parts;
    parts.globalLeaderboard = global;
    parts.friendsLeaderboard = friends;
    // The order here is the tab index: World is 0, the one UILeaderboardScreen selects before each
    // show. Centres at -235 and 235 with a width of 440 leave a gap of 30 between the tabs.
    parts.pages = {AddTab(strip->GetTransform(), "WorldTab", LocalizationManager::GetLocalization("Screen_Leaderboard_World"),
                            -235, global),
                     AddTab(strip->GetTransform(), "FriendsTab",
                            LocalizationManager::GetLocalization("Screen_Leaderboard_Friends"), 235, friends)};
    popup->Setup(parts);
    frame.Finish(popup);
    return frame.root;
}

}  // namespace Vantor::Screens::Leaderboard
