/*
 * Builds the finish screen's object tree in code and registers the builder under Path. Build makes
 * the root, the background and a content node, then calls one helper for each card. A helper
 * creates its widgets, adds the item component, hands it the widgets it needs and returns it, so
 * that Build can collect the items and pass them to the screen. The root stays inactive until all
 * of this is wired.
 */
#include "gameplay/popups/UIFinishScreenPrefab.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/ParticlesTarget.h"
#include "gameplay/popups/PopupTemplate.h"
#include "gameplay/popups/UIFinishScreen.h"
#include "gameplay/popups/UIFinishScreenButtonsItem.h"
#include "gameplay/popups/UIFinishScreenCognitionItem.h"
#include "gameplay/popups/UIFinishScreenCoinsItem.h"
#include "gameplay/popups/UIFinishScreenComboWordItem.h"
#include "gameplay/popups/UIFinishScreenCompleteItem.h"
#include "gameplay/popups/UIFinishScreenLevelsChestsItem.h"
#include "meta/ChestController.h"
#include "meta/ChestControllerPrefab.h"

namespace Vantor::Words {

using P = PopupWidgets::Palette;

namespace {

// An item's object: a card (or bare node) with its own canvas group, inactive until wired.
engine::GameObject* ItemNode(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 position, bool card) {
    // Both kinds of node get a canvas group here, so an item's alpha can be changed as a whole
    // whichever kind it is.
    engine::GameObject* go =
        card ? PopupWidgets::Panel(parent, name, size, position) : PopupWidgets::Node(parent, name, size, position);
    go->AddComponent<engine::CanvasGroup>();
    return go;
}

// One size serves as width and height, which keeps the shape round. Raycasts are off because these
// circles are decoration and must not take taps.
engine::Image* Circle(engine::Transform* parent, const std::string& name, float size, engine::Vector2 position,
                      engine::Color color) {
    auto* image = PopupWidgets::Node(parent, name, {size, size}, position)->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A single burst of confetti: with a rate of 0 and no looping, all the pieces come from the one
// burst of 45 at time 0. The angle turns the whole emitter, so several calls can throw in
// different directions from the same point.
void Confetti(engine::Transform* parent, engine::Color color, float angle) {
    auto* go = PopupWidgets::Node(parent, "Confetti", {10, 10}, {0, 40});
    go->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->SetDuration(0.2f);
    system->SetLooping(false);
    system->SetPlayOnAwake(true);
    system->SetStartLifetime(1.6f, 2.6f);
    system->SetStartSpeed(700, 1300);
    system->SetStartSize(18, 34);
    system->SetStartColor(color);
    // Gravity works against the start speed: a piece thrown straight up at 1300 stops after about
    // 1.2 s (1300 / 1100) and is already falling when the shortest lifetime of 1.6 s ends.
    system->SetGravity({0, -1100, 0});
    system->SetRateOverTime(0);
    system->SetBursts({{0, 45}});
    system->SetShapeType(engine::ParticleSystem::ShapeType::Circle);
    system->SetShapeRadius(120);
    system->SetParticleShape(engine::ParticleSystem::ParticleShape::Square);
    system->SetFadeOut(true);
    // This cap must stay above the burst count, or part of the 45 pieces would be dropped.
    system->SetMaxParticles(60);
}

UIFinishScreenCompleteItem* BuildComplete(engine::Transform* content) {
    auto* go = ItemNode(content, "CompleteItem", {900, 420}, {0, 640}, false);
    // The middle star is bigger and sits 40 higher than its neighbours. Comparing x with 0 is
    // exact here because the values are literals and not results of arithmetic.
    for (float x : {-250.0f, 0.0f, 250.0f}) {
        engine::Image* star =
            Circle(go->GetTransform(), "Star", x == 0 ? 190.0f : 150.0f, {x, x == 0 ? 150.0f : 110.0f}, P::Gold);
        PopupWidgets::Label(star->GetTransform(), "Glyph", "★", x == 0 ? 130 : 100, engine::Color::White(), {190, 190},
                            {0, 6});
    }
    auto* ribbon = PopupWidgets::Node(go->GetTransform(), "Ribbon", {860, 190}, {0, -80});
    PopupWidgets::RoundedImage(ribbon, P::Ribbon, 80)->SetRaycastTarget(false);
    PopupWidgets::Label(ribbon->GetTransform(), "Title", PopupWidgets::Term("WinTitle"), 100, engine::Color::White(),
                        {800, 170}, {0, 6}, true);
    // The three bursts share one origin and differ in colour and angle, 0, 25 and -25 degrees,
    // which spreads them evenly around the middle.
    Confetti(go->GetTransform(), P::Gold, 0);
    Confetti(go->GetTransform(), engine::Color(0.94f, 0.36f, 0.55f, 1), 25);
    Confetti(go->GetTransform(), P::Blue, -25);
    return go->AddComponent<UIFinishScreenCompleteItem>();
}

UIFinishScreenComboWordItem* BuildCombo(engine::Transform* content) {
    auto* go = ItemNode(content, "ComboWordItem", {700, 140}, {0, 380}, false);
    // The title starts empty and is given to the item, which owns its text from then on. Build
    // switches the whole item off at first.
    engine::Text* title = PopupWidgets::Label(go->GetTransform(), "Title", "", 80, P::Ribbon, {700, 140}, {0, 0}, true);
    auto* item = go->AddComponent<UIFinishScreenComboWordItem>();
    item->SetTitleText(title);
    return item;
}

UIFinishScreenCoinsItem* BuildCoins(engine::Transform* content) {
    auto* go = ItemNode(content, "CoinsItem", {820, 200}, {0, 300}, true);
    engine::Image* coin = Circle(go->GetTransform(), "Coin", 130, {-280, 4}, P::Gold);
    PopupWidgets::Label(coin->GetTransform(), "Glyph", "$", 80, P::Orange, {130, 130}, {0, 4}, true);
    engine::Text* value = PopupWidgets::Label(go->GetTransform(), "Value", "0", 96, P::Ink, {460, 160}, {60, 4}, true);

    // Two nested nodes, because Setup takes them for different uses: the outer one as an object to
    // switch on and off, the inner one as a rect transform that can move on its own. The panel's
    // centre lies at -180, so it spans -120 to -240 and hangs just below the 200 high card, whose
    // lower edge is at -100.
    auto* added = PopupWidgets::Node(go->GetTransform(), "AddValue", {300, 120}, {0, 0});
    auto* addPanel = PopupWidgets::Node(added->GetTransform(), "Panel", {300, 120}, {0, -180});
    PopupWidgets::RoundedImage(addPanel, P::Green, 60)->SetRaycastTarget(false);
    engine::Text* addText = PopupWidgets::Label(addPanel->GetTransform(), "Value", "", 72, engine::Color::White(),
                                                {280, 110}, {0, 4}, true);
    // Switched off only after its children are complete, so the card starts without the added
    // amount.
    added->SetActive(false);
    auto* item = go->AddComponent<UIFinishScreenCoinsItem>();
    item->Setup(value, added, addPanel->GetRectTransform(), addText);
    return item;
}

// The sparks that carry the level's word score into the total; copies are made from it.
engine::GameObject* BuildScoreSparks(engine::Transform* parent) {
    auto* emitterObject = PopupWidgets::Node(parent, "Emitter", {10, 10});
    // Switched off before the particle system is added, so the template itself does not emit.
    emitterObject->SetActive(false);
    auto* emitter = emitterObject->AddComponent<engine::ParticleSystem>();
    emitter->SetDuration(0.5f);
    emitter->SetPlayOnAwake(false);
    emitter->SetStartLifetime(0.9f, 1.1f);
    emitter->SetStartSpeed(150, 300);
    emitter->SetStartSize(24, 30);
    emitter->SetStartColor(P::Blue);
    // In world space the sparks already emitted keep their own course and are not dragged along
    // when the emitter moves.
    emitter->SetSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
    emitterObject->AddComponent<UI::ParticlesTarget>()->SetParticleSystem(emitter);
    // The object carries this same function as its builder, so the setup above may depend on
    // nothing but the parent it is given.
    emitterObject->SetBuilder(BuildScoreSparks);
    return emitterObject;
}

// Gathers every widget in one Parts value and hands it over in a single Setup call at the end. A
// widget added to the card reaches the item only if it is also stored there.
UIFinishScreenCognitionItem* BuildCognition(engine::Transform* content) {
    auto* go = ItemNode(content, "CognitionItem", {820, 330}, {0, 20}, true);
    UIFinishScreenCognitionItem::Parts parts;
    // The title over the card; the total on the left and the level's score on the right share the
    // middle row; the progress below them.
    PopupWidgets::Label(go->GetTransform(), "Title", PopupWidgets::Term("Screen_WordScore"), 54, P::SoftInk, {700, 70},
                        {0, 115}, true);
    parts.valueText = PopupWidgets::Label(go->GetTransform(), "Value", "0", 96, P::Ink, {360, 110}, {-150, 15}, true);
    // The sparks fly to the total's own text; they start from the level's score, set as
    // startFlyPoint further down.
    parts.targetFlyPoint = parts.valueText->GetGameObject()->GetRectTransform();
    // The rows clear each other inside the 330 high card: the title covers 150 to 80, the values
    // 70 to -40 and the bar -75 to -115.
    parts.progressImage = PopupWidgets::FillBar(go->GetTransform(), "Progress", {680, 40}, {0, -95}, P::Blue);

    // The level's score slides in from the right edge of the card.
    auto* slot = PopupWidgets::Node(go->GetTransform(), "CurrentSlot", {260, 110}, {230, 15});
    // The slot fixes the resting place, so the child can be moved relative to it without knowing
    // the card's layout.
    auto* current = engine::GameObject::CreateUI("Current", slot->GetTransform());
    parts.currentGameObject = current;
    parts.currentPanel = current->GetRectTransform();
    PopupWidgets::RoundedImage(current, P::Blue, 60)->SetRaycastTarget(false);
    parts.currentValueText =
        PopupWidgets::Label(current->GetTransform(), "Value", "", 72, engine::Color::White(), {240, 100}, {0, 4}, true);
    parts.startFlyPoint = current->GetTransform();
    // Hidden at first, so the card opens with the total alone.
    current->SetActive(false);

    auto* flyHost = PopupWidgets::Node(go->GetTransform(), "FlyingParticles", {10, 10});
    engine::GameObject* emitterObject = BuildScoreSparks(flyHost->GetTransform());
    auto* flying = flyHost->AddComponent<UI::FlyingParticlesController>();
    // The template is the ParticlesTarget component and not the object, so BuildScoreSparks has to
    // add one before this lookup.
    flying->SetTemplate(emitterObject->GetComponent<UI::ParticlesTarget>());
    parts.flyingParticles = flying;

    auto* item = go->AddComponent<UIFinishScreenCognitionItem>();
    item->Setup(parts);
    return item;
}

UIFinishScreenLevelsChestsItem* BuildLevelsChest(engine::Transform* content) {
    auto* go = ItemNode(content, "LevelsChestItem", {820, 300}, {0, -320}, true);
    // The bar spans -330 to 150 and the chest slot 160 to 380, which leaves 10 units between them.
    // Widening either one means moving the other.
    engine::Slider* slider = PopupWidgets::ProgressBar(go->GetTransform(), "Progress", {480, 70}, {-90, -10}, P::Green);
    engine::Text* label =
        PopupWidgets::Label(slider->GetTransform(), "Label", "", 50, engine::Color::White(), {460, 70}, {0, 2}, true);
    auto* chestSlot = PopupWidgets::Node(go->GetTransform(), "Chest", {220, 220}, {270, 10});
    Circle(chestSlot->GetTransform(), "Glow", 220, {0, 0}, engine::Color(1, 0.93f, 0.6f, 1));
    // The chest's animator drives its own scale, so a holder sizes it.
    auto* holder = PopupWidgets::Node(chestSlot->GetTransform(), "ChestHolder", {420, 400});
    // Scaled by 0.45, the 420 by 400 holder measures 189 by 180 and fits inside the 220 wide glow.
    holder->GetTransform()->SetLocalScale({0.45f, 0.45f, 1});
    engine::GameObject* chest = ChestControllerPrefab::Build(holder->GetTransform());
    auto* item = go->AddComponent<UIFinishScreenLevelsChestsItem>();
    // The controller is looked up on the object that ChestControllerPrefab returns, so it must sit
    // on that root and not on a child.
    item->Setup(label, slider, chest->GetComponent<ChestController>());
    return item;
}

}  // namespace

// BuildWrapper refers to the screen by the same Path, so both have to use this one constant.
void UIFinishScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UIFinishScreenPrefab::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("UIFinishScreen", parent);
    root->GetRectTransform()->Stretch();
    // Kept inactive while the tree is built, so that components do not come alive before their
    // references are set.
    root->SetActive(false);
    auto* main = engine::GameObject::CreateUI("Main", root->GetTransform());
    main->GetRectTransform()->Stretch();
    PopupWidgets::OwnCanvas(main, SortingOrder);
    auto* background = main->AddComponent<engine::Image>();
    background->SetColor(engine::Color(1.0f, 0.86f, 0.56f, 1));
    // The wide glow is made before the smaller, lighter core, and the content after both, which
    // keeps the widgets last among the siblings.
    Circle(main->GetTransform(), "SunGlow", 1500, {0, 600}, engine::Color(1, 0.93f, 0.7f, 1));
    Circle(main->GetTransform(), "SunCore", 900, {0, 600}, engine::Color(1, 0.97f, 0.85f, 1));

    auto* content = engine::GameObject::CreateUI("Content", main->GetTransform());
    content->GetRectTransform()->Stretch();
    // This group covers the content as a whole, on top of the group each item has, and leaves the
    // background out of any fade.
    auto* group = content->AddComponent<engine::CanvasGroup>();

    UIFinishScreen::Items items;
    // The heights given in the helpers are tuned to each other: the coin card spans 400 to 200,
    // the word-score card 185 to -145 and the chest card -170 to -470. A taller card needs its
    // neighbours moved.
    items.complete = BuildComplete(content->GetTransform());
    items.comboWords = BuildCombo(content->GetTransform());
    items.coins = BuildCoins(content->GetTransform());
    items.cognition = BuildCognition(content->GetTransform());
    items.levelsChest = BuildLevelsChest(content->GetTransform());
    // Built here and not in a helper, because the screen needs the button itself as well as the
    // item.
    auto* buttons = ItemNode(content->GetTransform(), "ButtonsItem", {700, 220}, {0, -640}, false);
    engine::Button* next = PopupWidgets::PushButton(buttons->GetTransform(), "NextLevelButton",
                                                    PopupWidgets::Term("Continue"), {640, 200}, {0, 0}, P::Green);
    items.buttons = buttons->AddComponent<UIFinishScreenButtonsItem>();
    // Of the items, only this one is switched off here; the others stay active under the root.
    items.comboWords->GetGameObject()->SetActive(false);

    auto* screen = root->AddComponent<UIFinishScreen>();
    screen->SetMainGameObject(main);
    screen->Setup(group, next, items);
    // Activation comes last, when the screen already holds its main object, group, button and
    // items.
    root->SetActive(true);
    return root;
}

// Creates none of the widgets itself; it only passes Path on, the key under which Register stores
// Build.
engine::GameObject* UIFinishScreenPrefab::BuildWrapper(engine::Transform* parent) {
    return PopupTemplate::Wrapper<UIFinishScreen>(parent, "UIFinishScreen", Path);
}

}  // namespace Vantor::Words
