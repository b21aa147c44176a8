/*
 * Assembles the menu of the map as a tree of objects on its own canvas: a bar along the top edge
 * and round buttons anchored to the bottom corners. The tree is built inactive, wired through
 * Setup, and activated last. Five of the buttons are handed to the menu component; tasks, the
 * lucky wheel and the weekly phrase are handled by their own component or click handler.
 */
#include "shell/map/UILevelsMapMenuPrefab.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/map/MapUiFactory.h"
#include "gameplay/screen/UIHelpButtonPrefab.h"
#include "gameplay/screen/UILuckyWheelButton.h"
#include "meta/phrases/UIWeeklyPhraseScreen.h"
#include "shell/ShellUI.h"
#include "shell/map/UIAchievementsButton.h"
#include "shell/map/UILevelsMapMenu.h"
#include "shell/map/UILocationColoredImage.h"

namespace Vantor::Screens::LevelsMap {

namespace {

using F = MapUiFactory;
using engine::Color;

// Equal minimum and maximum anchors tie the rect to one point of its parent and keep its size. The
// position is then an offset from that point: anchor {1, 0} with {-120, 120} lies 120 left of the
// right edge and 120 above the bottom.
void Anchor(engine::RectTransform* rt, engine::Vector2 anchor, engine::Vector2 position) {
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition(position);
}

engine::Button* CornerButton(engine::Transform* parent, const char* name, engine::Vector2 anchor, engine::Vector2 position,
                             Color color, const char* glyph) {
    // Made at {0, 0} because Anchor sets the real position afterwards.
    auto* button = F::RoundButton(parent, name, {0, 0}, 140, color, glyph, 64);
    Anchor(button->GetRectTransform(), anchor, position);
    return button;
}

}  // namespace

UILevelsMapMenu* UILevelsMapMenuPrefab::Build(engine::Transform* parent) {
    auto* root = F::CreateStretched(parent, "UILevelsMapMenu");
    // Kept inactive until the menu has its buttons.
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // Chunk canvases count up from 1 as neighbours overlap, so this order keeps the menu in front
    // of them.
    canvas->SetSortingOrder(SortingOrder);
    ShellUI::KeepInSafeArea(root);
    engine::Transform* t = root->GetTransform();

    auto* bar = F::Create(t, "TopBar", {0, 0}, {0, 190});
    auto* barRect = bar->GetRectTransform();
    // Anchored along the top edge with the pivot on it, the bar spans the full width and hangs 190
    // down.
    barRect->SetAnchorMin({0, 1});
    barRect->SetAnchorMax({1, 1});
    barRect->SetPivot({0.5f, 1});
    barRect->SetAnchoredPosition({0, 0});
    auto* barShadow = F::CreateStretched(bar->GetTransform(), "Shadow");
    // Reaches 10 below the bar, so a strip of shadow shows under the face.
    barShadow->GetRectTransform()->SetOffsetMin({0, -10});
    barShadow->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.15f));
    auto* barFace = F::CreateStretched(bar->GetTransform(), "Face")->AddComponent<engine::Image>();
    barFace->SetColor(Color::FromBytes(231, 111, 81));
    // Recolours the face by location; the colour set above is what it starts with.
    auto* themed = barFace->GetGameObject()->AddComponent<Location::UILocationColoredImage>();
    themed->SetItem(barFace);
    themed->SetOpacity(0.95f);
    F::Shape(bar->GetTransform(), "Gloss", engine::Image::Shape::Rectangle, {0, 0}, {0, 0}, Color(1, 1, 1, 0.12f))
        ->GetRectTransform()
        ->Stretch();

    auto* back = CornerButton(bar->GetTransform(), "BackButton", {0, 0.5f}, {110, -5}, Color::FromBytes(61, 64, 91), "◀");
    // Placed 160 from the settings button; with a size of 140, a gap of 20 remains.
    auto* shop = CornerButton(bar->GetTransform(), "ShopButton", {1, 0.5f}, {-270, -5}, Color::FromBytes(255, 179, 0), "+");
    auto* settings =
        CornerButton(bar->GetTransform(), "SettingsButton", {1, 0.5f}, {-110, -5}, Color::FromBytes(61, 64, 91), "⚙");

    // The left column goes up in steps of 180 (120, 300, 480), which leaves 40 between round
    // buttons of 140.
    auto* tasks = CornerButton(t, "TasksButton", {0, 0}, {120, 120}, Color::FromBytes(42, 157, 143), "✔");
    auto* daily = CornerButton(t, "DailyRewardsButton", {0, 0}, {120, 300}, Color::FromBytes(229, 100, 126), "☀");
    auto* leaderboard = CornerButton(t, "LeaderboardButton", {1, 0}, {-120, 120}, Color::FromBytes(142, 108, 201), "♛");
    // The lucky wheel tops the left column, with its spins counted like a hint's (the right
    // column's upper place belongs to the scroller's back-to-the-current-level button).
    auto* wheel = Words::UIHelpButtonPrefab::BuildHint<Words::UILuckyWheelButton>(
        t, {"UILuckyWheelButton", "✪", Color::FromBytes(255, 179, 0), {0, 0}}, Words::EInventoryItem::DAILY_SPIN);
    Anchor(wheel->GetRectTransform(), {0, 0}, {120, 480});
    // The weekly phrase stands above the right column.
    auto* phrase = CornerButton(t, "WeeklyPhraseButton", {1, 0}, {-120, 480}, Color::FromBytes(86, 140, 214), "❝");
    phrase->onClick.Add([] {
        // The popup is looked up at each click, so it need not exist when the menu is built;
        // without one the click does nothing.
        if (auto* popup = WeeklyPhrases::UIWeeklyPhraseScreen::Instance()) popup->Show(true, false);
    });
    // The list type is spelled out because the wheel is of another class than the buttons; each
    // converts to a Component pointer.
    for (engine::Component* corner : std::initializer_list<engine::Component*>{tasks, daily, leaderboard, wheel, phrase})
        ShellUI::LiftWithBanner(corner->GetGameObject());

    auto* badge = F::Circle(tasks->GetTransform(), "Badge", {50, 50}, 64, Color::FromBytes(214, 69, 65));
    auto* badgeGroup = badge->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto* badgeText = F::Label(badge->GetTransform(), "0", {0, 1}, {64, 64}, 36, Color::White());
    tasks->GetGameObject()->AddComponent<UIAchievementsButton>()->Setup(tasks, badgeGroup, badgeText);

    auto* menu = root->AddComponent<UILevelsMapMenu>();
    // Matched by position to the fields of Buttons: back, settings, shop, daily, leaderboard. They
    // share one type, so a swapped pair would compile and open the wrong screen.
    menu->Setup({back, settings, shop, daily, leaderboard});
    // Comes last, so that the menu's Start finds its buttons in place.
    root->SetActive(true);
    return menu;
}

}  // namespace Vantor::Screens::LevelsMap
