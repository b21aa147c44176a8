/*
 * Builds the main menu's object tree in code and hands its pieces to UIMenuScreen. The root stays
 * inactive while the tree grows; the pieces the screen needs later are gathered in one Parts
 * value, which Setup passes on just before the root is switched on. The content hangs under Main,
 * which is kept in the safe area, while the tap blocker lies beside it. The header, the letter
 * wheel and the footer each give a canvas group, so the screen can treat them as three blocks.
 */
#include "shell/UIMenuScreenPrefab.h"

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/ui/UILineRenderer.h"
#include "foundation/ui/Palette.h"
#include "shell/ShellUI.h"
#include "shell/UIMenuProgressLabel.h"
#include "shell/UIMenuScreen.h"

namespace Vantor::Screens {

namespace {
// A wheel of the title's letters joined by a line, the way a word is traced in a level.
engine::CanvasGroup* LetterWheel(engine::Transform* parent) {
    engine::Image* disc = ShellUI::Panel(parent, "Wheel", {0, 180}, {700, 700}, engine::Color(1, 1, 1, 0.55f), 0);
    disc->SetShape(engine::Image::Shape::Circle);
    disc->SetRaycastTarget(false);
    // The group covers the disc with its bubbles and line, so one alpha value acts on the whole
    // wheel.
    auto* group = disc->GetGameObject()->AddComponent<engine::CanvasGroup>();
    const char* letters[] = {"P", "E", "L", "L", "O", "W"};
    constexpr int n = 6;
    std::vector<engine::Vector2> path;
    for (int i = 0; i < n; ++i) {
        // Starts at 90 degrees and adds 60 per letter, so the first letter sits on top and the
        // rest follow anticlockwise: i = 0 gives (0, 240), i = 1 about (-208, 120) and i = 3 (0,
        // -240). Neighbours are 240 apart, which leaves 90 between bubbles 150 wide.
        const float a = engine::Mathf::PI * 0.5f + 2 * engine::Mathf::PI * i / n;
        const engine::Vector2 at{std::cos(a) * 240, std::sin(a) * 240};
        // Only the first four letters are traced; the same test gives their bubbles the line's
        // base colour.
        if (i < 4) path.push_back(at);
        engine::Image* bubble = ShellUI::Panel(disc->GetTransform(), "Letter", at, {150, 150},
                                               i < 4 ? UI::Palette::Primary : UI::Palette::Accent, 0);
        bubble->SetShape(engine::Image::Shape::Circle);
        bubble->SetRaycastTarget(false);
        ShellUI::Label(bubble->GetTransform(), "Label", letters[i], {0, 0}, {150, 150}, 84, engine::Color::White(), true);
    }
    auto* line = ShellUI::Place(engine::GameObject::CreateUI("Line", disc->GetTransform()), {0, 0}, {700, 700});
    auto* lineRenderer = line->AddComponent<engine::UILineRenderer>();
    lineRenderer->SetPoints(path);
    lineRenderer->SetLineThickness(18);
    lineRenderer->SetColor(UI::Palette::Primary.WithAlpha(0.6f));
    lineRenderer->SetRaycastTarget(false);
    // The line is created after the bubbles and would be drawn over them; as the first sibling it
    // goes behind.
    line->GetTransform()->SetAsFirstSibling();
    return group;
}
}  // namespace

engine::GameObject* UIMenuScreenPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UIMenuScreen", parent);
    root->SetActive(false);
    root->GetRectTransform()->Stretch();
    auto* main = engine::GameObject::CreateUI("Main", root->GetTransform());
    main->GetRectTransform()->Stretch();
    ShellUI::KeepInSafeArea(main);
    engine::Transform* at = main->GetTransform();

    UIMenuScreen::Parts parts;
    auto* header = ShellUI::Place(engine::GameObject::CreateUI("Header", at), {0, 700}, {1000, 300});
    parts.canvasGroups.push_back(header->AddComponent<engine::CanvasGroup>());
    ShellUI::Label(header->GetTransform(), "Title", "Pellow", {0, 20}, {1000, 220}, 170, UI::Palette::Primary, true);
    ShellUI::Label(header->GetTransform(), "Subtitle", "слова · words", {0, -120}, {1000, 80}, 56, UI::Palette::Ink);
    parts.canvasGroups.push_back(LetterWheel(at));

    auto* footer = ShellUI::Place(engine::GameObject::CreateUI("Footer", at), {0, -560}, {1080, 700});
    parts.canvasGroups.push_back(footer->AddComponent<engine::CanvasGroup>());
    // The footer is passed as a whole, so its children keep their places relative to each other.
    ShellUI::LiftWithBanner(footer);
    engine::Transform* bottom = footer->GetTransform();
    engine::Text* levelText = ShellUI::Label(bottom, "Level", "", {0, 250}, {900, 90}, 60, UI::Palette::Ink, true);
    engine::Image* coins = ShellUI::Panel(bottom, "Coins", {0, 160}, {300, 80}, UI::Palette::Accent, 40);
    engine::Text* coinsText =
        ShellUI::Label(coins->GetTransform(), "Value", "", {20, 0}, {240, 80}, 48, UI::Palette::Ink, true);
    engine::Image* coin = ShellUI::Panel(coins->GetTransform(), "Coin", {-110, 0}, {56, 56}, UI::Palette::Primary, 0);
    coin->SetShape(engine::Image::Shape::Circle);
    footer->AddComponent<UIMenuProgressLabel>()->Setup(levelText, coinsText);

    parts.playButton = ShellUI::TextButton(bottom, "Play", "", {0, 0}, {640, 180}, UI::Palette::Primary, 84);
    // The label is created empty because its text comes from the key given to Localize.
    ShellUI::Localize(ShellUI::ButtonLabel(parts.playButton), "StartButtonTitle");
    parts.mapButton = ShellUI::TextButton(bottom, "Map", "", {0, -200}, {480, 130}, UI::Palette::Secondary, 60);
    ShellUI::Localize(ShellUI::ButtonLabel(parts.mapButton), "Menu_Map");

    // Lies at the same place as Play and is larger (900 by 200 against 640 by 180); created later,
    // it covers the button when shown. It starts hidden and is left to the screen to switch on.
    engine::Image* gameEnd = ShellUI::Panel(bottom, "GameEnd", {0, 0}, {900, 200}, UI::Palette::Panel, 40);
    engine::Text* gameEndText =
        ShellUI::Label(gameEnd->GetTransform(), "Text", "", {0, 0}, {860, 180}, 44, UI::Palette::Ink);
    gameEndText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    ShellUI::Localize(gameEndText, "EndGame_Review");
    parts.gameEndPanel = gameEnd->GetGameObject();
    gameEnd->GetGameObject()->SetActive(false);

    engine::Image* cognition = ShellUI::Panel(at, "Cognition", {-330, 880}, {340, 90}, UI::Palette::Panel, 45);
    parts.cognitionPanel = cognition->GetGameObject();
    parts.cognitionValueText =
        ShellUI::Label(cognition->GetTransform(), "Value", "", {0, 0}, {320, 90}, 48, UI::Palette::Secondary, true);
    cognition->GetGameObject()->SetActive(false);

    parts.settingsButton = ShellUI::TextButton(at, "Settings", "⚙", {410, 860}, {140, 140}, UI::Palette::Secondary, 80);
    parts.shopButton = ShellUI::TextButton(at, "Shop", "", {230, 860}, {180, 140}, UI::Palette::Accent, 48);
    ShellUI::Localize(ShellUI::ButtonLabel(parts.shopButton), "ShopTitle");
    parts.facebookButton = ShellUI::TextButton(bottom, "Facebook", "", {0, -360}, {480, 110}, UI::Palette::Ink, 46);
    ShellUI::Localize(ShellUI::ButtonLabel(parts.facebookButton), "Settings_Login");
    parts.facebookButton->GetGameObject()->SetActive(false);

    // A sibling created after Main, so it lies over it, and stretched over the whole root rather
    // than the safe area. Its image is fully transparent, yet it still takes the taps while
    // active.
    auto* block = engine::GameObject::CreateUI("Block", root->GetTransform());
    block->GetRectTransform()->Stretch();
    block->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    block->SetActive(false);
    parts.blockPanel = block;

    auto* screen = root->AddComponent<UIMenuScreen>();
    // The screen's content object is Main, not the root, so Block is not part of it.
    screen->SetMainGameObject(main);
    screen->Setup(parts);
    root->SetActive(true);
    return root;
}

}  // namespace Vantor::Screens
