/*
 * Builds the counter strips of three special game modes under one holder at the top of the screen.
 * AddMode makes a hidden strip and a separate, inactive controller object for a mode, and Build
 * then fills the strip with labels and stores pointers to them in the controller. The controllers
 * are switched on together at the end, while the strips stay hidden until a mode shows its own.
 */
#include "gameplay/screen/SpecialModePanelsPrefab.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameplay/popups/PopupWidgets.h"
#include "puzzle/modes/SpecialFoodGameModeController.h"
#include "puzzle/modes/SpecialItemsGameModeController.h"
#include "puzzle/modes/SpecialScoreGameModeController.h"

namespace Vantor::Words {

namespace {

using Palette = PopupWidgets::Palette;
constexpr float PanelWidth = 700;
constexpr engine::Color Strip{0.22f, 0.14f, 0.3f, 0.9f};

struct Panel {
    engine::GameObject* root = nullptr;
    engine::Transform* face = nullptr;
};

// A rounded strip anchored at the holder's top, parked above it until its mode shows it. It takes
// the left of the play column (30 to 730 of its 1080), leaving the right end to the word score.
Panel MakePanel(engine::Transform* holder, const std::string& name) {
    Panel panel;
    panel.root = engine::GameObject::CreateUI(name, holder);
    engine::RectTransform* rect = panel.root->GetRectTransform();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    // The pivot sits 510 units from the left edge and is anchored at the holder's centre: on 1080
    // units that is 540, giving a left edge of 540 - 510 = 30 and a right edge of 730.
    rect->SetPivot({510.0f / PanelWidth, 1});
    rect->SetSizeDelta({PanelWidth, SpecialModePanelsPrefab::Height});
    rect->SetAnchoredPosition({0, 400});
    // A radius of half the height makes the ends round; raycasts are off so the strip takes no
    // touches.
    PopupWidgets::RoundedImage(panel.root, Strip, SpecialModePanelsPrefab::Height / 2)->SetRaycastTarget(false);
    panel.face = panel.root->GetTransform();
    panel.root->SetActive(false);
    return panel;
}

// A coloured disc with a glyph and a number beside it.
engine::Text* Counter(engine::Transform* parent, const char* name, const std::string& glyph, engine::Color color,
                      float x, float labelWidth = 180) {
    auto* disc = PopupWidgets::Node(parent, name, {84, 84}, {x, 0});
    auto* image = disc->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    PopupWidgets::Label(disc->GetTransform(), "Glyph", glyph, 46, engine::Color::White(), {80, 80}, {0, 2}, true);
    // The label starts 40 right of the disc's centre: x 60 with width 180 centres it at 60 + 40 +
    // 90 = 190.
    return PopupWidgets::Label(parent, std::string(name) + "Count", "0", 54, engine::Color::White(), {labelWidth, 90},
                               {x + 40 + labelWidth / 2, 0}, true);
}

template <typename Mode>
Mode* AddMode(engine::Transform* holder, const char* name, Panel& panel) {
    panel = MakePanel(holder, std::string(name) + "Panel");
    auto* object = engine::GameObject::Create(name, holder);
    // Inactive while the fields are filled, so the mode does not start with null widget pointers.
    object->SetActive(false);
    Mode* mode = object->AddComponent<Mode>();
    mode->_gameObject = panel.root;
    mode->_rectTransform = panel.root->GetRectTransform();
    return mode;
}

}  // namespace

engine::GameObject* SpecialModePanelsPrefab::Build(engine::Transform* parent, float topOffset) {
    auto* holder = engine::GameObject::CreateUI("SpecialModes", parent);
    engine::RectTransform* rect = holder->GetRectTransform();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    // With anchors at 0 and 1, a width delta of 0 means the parent's full width.
    rect->SetSizeDelta({0, Height});
    rect->SetAnchoredPosition({0, -topOffset});
    engine::Transform* t = holder->GetTransform();

    Panel items;
    auto* bees = AddMode<SpecialItemsGameModeController>(t, "SpecialItemsGameModeController", items);
    bees->_itemsCountText = Counter(items.face, "Items", "✿", Palette::Gold, -250);
    bees->_movesCountText = Counter(items.face, "Moves", "↻", Palette::Blue, 60);
    bees->_itemTargetRectTransform = items.root->GetRectTransform();

    Panel food;
    auto* feed = AddMode<SpecialFoodGameModeController>(t, "SpecialFoodGameModeController", food);
    feed->_animalText = PopupWidgets::Label(food.face, "Animal", "", 48, engine::Color::White(), {300, 90}, {-190, 0},
                                            true);
    feed->_itemsCountText = Counter(food.face, "Food", "●", Palette::Green, 60);
    feed->_itemTargetRectTransform = food.root->GetRectTransform();

    Panel score;
    auto* points = AddMode<SpecialScoreGameModeController>(t, "SpecialScoreGameModeController", score);
    points->_scoreCountText =
        PopupWidgets::Label(score.face, "Score", "0/0", 50, engine::Color::White(), {200, 90}, {-230, 0}, true);
    points->_progressValueSlider = PopupWidgets::ProgressBar(score.face, "Progress", {200, 36}, {-20, 0}, Palette::Gold);
    // The narrower label ends at 150 + 40 + 150 = 340, within the strip's half width of 350; the
    // default 180 would end at 370.
    points->_movesCountText = Counter(score.face, "Moves", "↻", Palette::Blue, 150, 150);

    // Only the controller objects are activated here; each strip was left inactive by MakePanel.
    for (engine::GameObject* mode : {bees->GetGameObject(), feed->GetGameObject(), points->GetGameObject()})
        mode->SetActive(true);
    return holder;
}

}  // namespace Vantor::Words
