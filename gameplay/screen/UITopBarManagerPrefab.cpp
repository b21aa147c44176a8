/*
 * Builds the top bar's object tree in code and wires it to its components. The root stays inactive
 * until the coins counter and the bar have received their parts, and is then activated as the last
 * step. Register ties this builder to Path, and the wrapper made by BuildWrapper carries the same
 * Path to load the bar.
 */
#include "gameplay/screen/UITopBarManagerPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "gameplay/popups/PopupTemplate.h"
#include "gameplay/popups/PopupWidgets.h"
#include "gameplay/screen/UITopBarManager.h"

namespace Vantor::Screens::TopBar {

using Words::PopupWidgets;

namespace {
constexpr engine::Color Bar{0.36f, 0.24f, 0.46f, 0.92f};
constexpr engine::Color Pill{0.22f, 0.14f, 0.3f, 0.9f};
constexpr engine::Color ButtonTint{0.98f, 0.63f, 0.2f, 1};
}  // namespace

void UITopBarManagerPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UITopBarManagerPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UITopBarManager", parent);
    root->GetRectTransform()->Stretch();
    // Inactive while it is being built, so that the bar's Awake doesn't run before Setup has given
    // it the shown position.
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Gives the bar its own place in the drawing order, so that SortingOrder counts and not the
    // parent canvas's order.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);

    auto* main = engine::GameObject::CreateUI("Main", root->GetTransform());
    main->GetRectTransform()->Stretch();
    auto* panelObject = engine::GameObject::CreateUI("Panel", main->GetTransform());
    engine::RectTransform* panel = panelObject->GetRectTransform();
    // Over the play column: its buttons keep their places when a wide window widens the canvas.
    panel->SetAnchorMin({0.5f, 1});
    panel->SetAnchorMax({0.5f, 1});
    // With the pivot on the top edge, the anchored y is the gap to the screen's top: at -20 the
    // panel covers 20 to 210 below it.
    panel->SetPivot({0.5f, 1});
    panel->SetSizeDelta({1040, Height});
    panel->SetAnchoredPosition({0, -20});
    // The strip is only a background; with raycasts off it doesn't catch touches meant for what
    // lies beneath.
    PopupWidgets::RoundedImage(panelObject, Bar, 60)->SetRaycastTarget(false);
    engine::Transform* face = panelObject->GetTransform();

    engine::Button* back = PopupWidgets::RoundButton(face, "Back", "‹", 130, {-440, 0}, ButtonTint);
    engine::Button* level = PopupWidgets::PushButton(face, "Level", "", {330, 120}, {-150, 0}, {0.27f, 0.58f, 0.9f, 1});
    // The caption goes on the button's first child, so PushButton must have created one.
    engine::Text* levelText = PopupWidgets::Label(level->GetTransform()->GetChild(0), "Caption", "", 54,
                                                  engine::Color::White(), {300, 100}, {0, 0}, true);

    // With offsets from the strip's centre, the pill covers x from 60 to 360, while the level
    // button, 330 wide at -150, ends at 15. A wider pill or button eats into the 45 between them.
    auto* coinsObject = PopupWidgets::Node(face, "Coins", {300, 110}, {210, 0});
    PopupWidgets::RoundedImage(coinsObject, Pill, 55)->SetRaycastTarget(false);
    auto* coinIcon = PopupWidgets::Node(coinsObject->GetTransform(), "Coin", {86, 86}, {-100, 0});
    auto* coinImage = coinIcon->AddComponent<engine::Image>();
    coinImage->SetShape(engine::Image::Shape::Circle);
    coinImage->SetColor(PopupWidgets::Palette::Gold);
    // The pill and the coin are decoration and take no touches; the shop button is a separate
    // child.
    coinImage->SetRaycastTarget(false);
    PopupWidgets::Label(coinIcon->GetTransform(), "Mark", "$", 56, {0.8f, 0.55f, 0.1f, 1}, {80, 80}, {0, 2}, true);
    engine::Text* coinsText =
        PopupWidgets::Label(coinsObject->GetTransform(), "Value", "0", 58, engine::Color::White(), {150, 90}, {10, 0}, true);
    engine::Button* shop = PopupWidgets::RoundButton(coinsObject->GetTransform(), "Shop", "+", 80, {115, 0},
                                                     PopupWidgets::Palette::Green);
    engine::Text* addCoins = PopupWidgets::Label(coinsObject->GetTransform(), "AddCoins", "", 60,
                                                 PopupWidgets::Palette::Gold, {240, 90}, {0, -180}, true);
    // Starts hidden below the pill and is handed to the coins component through SetupCoins.
    addCoins->GetGameObject()->SetActive(false);

    // Mirrors the back button: the same size at the opposite x offset.
    engine::Button* settings = PopupWidgets::RoundButton(face, "Settings", "⚙", 130, {440, 0}, ButtonTint);

    auto* coins = coinsObject->AddComponent<TopBarCoinsUI>();
    coins->Setup(coinsObject->GetRectTransform(), coinsText, coinIcon->GetRectTransform(), nullptr);
    coins->SetupCoins(shop, addCoins);

    auto* bar = root->AddComponent<UITopBarManager>();
    // Main, not the root, is given to the screen as its main object; the panel and all its
    // contents sit under it.
    bar->SetMainGameObject(main);
    UITopBarManager::Parts parts;
    parts.canvas = canvas;
    parts.backButton = back;
    parts.settingsButton = settings;
    parts.coins = coins;
    parts.levelButton = level;
    parts.levelText = levelText;
    parts.panel = panel;
    // Must match the anchored position given to the panel above: Show moves the panel here and
    // Awake derives the hidden position from it.
    parts.shownPosition = {0, -20};
    bar->Setup(parts);
    // Everything is wired by now, so the bar can wake up.
    root->SetActive(true);
    return root;
}

engine::GameObject* UITopBarManagerPrefab::BuildWrapper(engine::Transform* parent) {
    return Words::PopupTemplate::Wrapper<UITopBarManager>(parent, "UITopBarManager", Path);
}

}  // namespace Vantor::Screens::TopBar
