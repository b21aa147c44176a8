/*
 * Builds the whole chest popup in code: a window root, a card with title, glow, chest, reward row
 * and two buttons, and the component that runs them. Build creates the objects first, then wires
 * them into the fields of UIChestOpenScreen and activates the root last. The reward lines come
 * from one table, which decides the items the popup can display. Register makes Build reachable
 * under Path, and BuildWrapper creates a wrapper for that same Path, registering it first if
 * needed.
 */
#include "meta/UIChestOpenScreenPrefab.h"
#include "foundation/ui/UITextLabel.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/ScreenTweener.h"
#include "meta/ChestControllerPrefab.h"
#include "meta/UIChestOpenScreen.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/PopupWindowRoot.h"

namespace Vantor {

using Words::EInventoryItem;

namespace {

// Look of one reward line; for COINS the glyph is not read, as AddLine draws a rim in its place.
struct LineLook {
    EInventoryItem item;
    const char* glyph;
    engine::Color color;
};

// Must stay above Lines: objects of one source file are initialised in order of definition, and
// Lines copies this colour.
const engine::Color HintBlue = engine::Color::FromBytes(72, 146, 240);

// One entry for each item the popup can list, in the order the lines take in the row. An item
// missing here gets no line, so SetRewardLines leaves it out although the claim still passes it to
// the grant. List an item only once: Build keys the lines by item, and a second entry would
// replace the first in the map while both objects stay in the row.
const LineLook Lines[] = {
    {EInventoryItem::COINS, "", engine::Color::FromBytes(255, 196, 40)},
    {EInventoryItem::NO_ADS, "\xE2\x8A\x98", engine::Color::FromBytes(232, 84, 84)},
    {EInventoryItem::LETTER_NEXT, "A", HintBlue},
    {EInventoryItem::LETTER_NEXT_ALL_CELLS, "AA", HintBlue},
    {EInventoryItem::LETTER_RANDOM, "?", HintBlue},
    {EInventoryItem::LETTER_RANDOM_ALL_CELLS, "??", HintBlue},
    {EInventoryItem::LETTER_SELECT, "\xE2\x98\x9D", HintBlue},
    {EInventoryItem::LETTERS_OF_WORDS, "\xE2\x9C\xA6", HintBlue},
    {EInventoryItem::WORD_NEXT, "W", engine::Color::FromBytes(60, 178, 120)},
    {EInventoryItem::WORD_RANDOM, "\xE2\x9A\x82", engine::Color::FromBytes(60, 178, 120)},
    {EInventoryItem::WORD_SELECT, "\xE2\x98\x9E", engine::Color::FromBytes(60, 178, 120)},
    {EInventoryItem::DAILY_SPIN, "\xE2\x9C\xAA", engine::Color::FromBytes(255, 128, 64)},
    {EInventoryItem::TOVIN_HINT, "\xE2\x98\xBA", engine::Color::FromBytes(150, 110, 220)},
};

engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& text, int size,
                      engine::Color color, bool bold) {
    return UI::UITextLabel::Add(engine::GameObject::CreateUI(name, parent), text, size, color, bold);
}

engine::Image* AddShape(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Color color,
                        engine::Image::Shape shape, float radius = 0) {
    return UI::UIShape::Add(parent, name, size, color, shape, radius);
}

// Measured from the centre of the 230 high line, the 150 high icon raised by 35 spans -40 to 110,
// and the 70 high value lowered by 80 spans -115 to -45, so the two do not overlap.
UIBaseRewardItem* AddLine(engine::Transform* parent, const LineLook& look) {
    auto* go = engine::GameObject::CreateUI(Words::ToString(look.item), parent);
    go->GetRectTransform()->SetSizeDelta({200, 230});
    auto* element = go->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(200);
    element->SetPreferredHeight(230);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    const bool coin = look.item == EInventoryItem::COINS;
    engine::Image* icon = AddShape(go->GetTransform(), "Icon", {150, 150}, look.color,
                                   coin ? engine::Image::Shape::Circle : engine::Image::Shape::RoundedRectangle, 36);
    icon->GetRectTransform()->SetAnchoredPosition({0, 35});
    if (coin) {
        AddShape(icon->GetTransform(), "Rim", {104, 104}, engine::Color::FromBytes(240, 160, 20), engine::Image::Shape::Circle);
    } else {
        AddText(icon->GetTransform(), "Glyph", look.glyph, 76, engine::Color::White(), true)->GetRectTransform()->Stretch();
    }
    engine::Text* value = AddText(go->GetTransform(), "Value", "+0", 56, engine::Color::White(), true);
    value->GetRectTransform()->SetSizeDelta({200, 70});
    value->GetRectTransform()->SetAnchoredPosition({0, -80});
    auto* line = go->AddComponent<UIBaseRewardItem>();
    // SetState switches this object, so hiding a line takes its icon and number with it and frees
    // its place in the row.
    line->_object = go;
    line->_rectTransform = go->GetRectTransform();
    line->_canvasGroup = group;
    line->_valueText = value;
    // Hidden until SetRewardLines finds a positive amount for the item.
    go->SetActive(false);
    return line;
}

engine::Button* AddButton(engine::Transform* parent, const char* name, const std::string& label, engine::Color color,
                          engine::Vector2 position) {
    // A darker base under a raised face, so the button looks pressable.
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->SetSizeDelta({520, 170});
    go->GetRectTransform()->SetAnchoredPosition(position);
    auto* base = go->AddComponent<engine::Image>();
    base->SetShape(engine::Image::Shape::RoundedRectangle);
    base->SetCornerRadius(80);
    // Only the colour channels are scaled by 0.7; alpha is fixed at 1, so the base stays opaque
    // even under a translucent face colour.
    base->SetColor(engine::Color(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1));
    engine::Image* face = AddShape(go->GetTransform(), "Face", {520, 160}, color, engine::Image::Shape::RoundedRectangle, 80);
    // The face is 160 high and moved up by 5, so it ends level with the 170 high base at the top
    // and leaves a dark edge of 10 units at the bottom.
    face->GetRectTransform()->SetAnchoredPosition({0, 5});
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(base);
    AddText(face->GetTransform(), "Label", label, 64, engine::Color::White(), true)->GetRectTransform()->Stretch();
    return button;
}

}  // namespace

void UIChestOpenScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

// A null parent is allowed: UIChestOpenScreen::Instance passes it to get a popup with its own
// canvas root.
engine::GameObject* UIChestOpenScreenPrefab::Build(engine::Transform* parent) {
    const UI::PopupWindowRoot window = UI::PopupWindowRoot::Create(parent, "UIChestOpenScreen", SortingOrder);
    engine::GameObject* root = window.root;
    engine::GameObject* main = window.main;

    auto* panel = engine::GameObject::CreateUI("Panel", main->GetTransform());
    engine::RectTransform* panelRect = panel->GetRectTransform();
    panelRect->SetSizeDelta({1080, 1500});
    // A card of its own, so the popup reads clearly over whatever window opened it.
    AddShape(panel->GetTransform(), "Card", {1000, 1480}, engine::Color::FromBytes(58, 36, 84),
             engine::Image::Shape::RoundedRectangle, 64);

    engine::Text* title = AddText(panel->GetTransform(), "Title", LocalizationManager::GetLocalization("WinRewardTitle"),
                                  96, engine::Color::FromBytes(255, 236, 170), true);
    title->GetRectTransform()->SetSizeDelta({900, 140});
    title->GetRectTransform()->SetAnchoredPosition({0, 620});

    auto* effects = engine::GameObject::CreateUI("Effects", panel->GetTransform());
    effects->GetRectTransform()->SetAnchoredPosition({0, 230});
    // One group over both circles lets the screen fade them together, and the chest, a sibling, is
    // not touched by it.
    auto* effectsGroup = effects->AddComponent<engine::CanvasGroup>();
    AddShape(effects->GetTransform(), "GlowOuter", {820, 820}, engine::Color(1, 0.78f, 0.3f, 0.28f), engine::Image::Shape::Circle);
    AddShape(effects->GetTransform(), "GlowInner", {560, 560}, engine::Color(1, 0.86f, 0.45f, 0.45f), engine::Image::Shape::Circle);

    // Shares the glow's position, y 230, and is added after it so that it is drawn in front.
    engine::GameObject* chest = ChestControllerPrefab::Build(panel->GetTransform());
    chest->GetRectTransform()->SetAnchoredPosition({0, 230});

    auto* rewards = engine::GameObject::CreateUI("Rewards", panel->GetTransform());
    rewards->GetRectTransform()->SetSizeDelta({1000, 240});
    rewards->GetRectTransform()->SetAnchoredPosition({0, -170});
    auto* rewardsGroup = rewards->AddComponent<engine::CanvasGroup>();
    auto* layout = rewards->AddComponent<engine::HorizontalLayoutGroup>();
    // Four lines need 4 × 200 + 3 × 24 = 872 of the 1000 units; five would need 1096.
    layout->SetSpacing(24);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The group only positions the lines; their size stays the 200 by 230 set in AddLine.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);

    // At y -400 and -600 the 170 high buttons leave 30 units between them; the claim keeps its
    // place when the doubling is not offered.
    engine::Button* x2 = AddButton(panel->GetTransform(), "X2Button", LocalizationManager::GetLocalization("Button_Double"),
                                   engine::Color::FromBytes(76, 186, 96), {0, -400});
    engine::Button* claim = AddButton(panel->GetTransform(), "ClaimButton", LocalizationManager::GetLocalization("Button_Claim"),
                                      engine::Color::FromBytes(255, 140, 50), {0, -600});

    // No close control: a reward row is only ever left through the claim, so a caller that has
    // already spent what the chest holds (a task, a day, a week) never loses it.

    UI::ScreenTweener* tweener = window.AddPopTweener(panelRect);

    auto* popup = root->AddComponent<UIChestOpenScreen>();
    window.Wire(popup, tweener, nullptr);
    popup->_claimButton = claim;
    popup->_claimButtonRect = claim->GetGameObject()->GetRectTransform();
    popup->_x2Button = x2;
    popup->_x2ButtonRect = x2->GetGameObject()->GetRectTransform();
    popup->_chestController = chest->GetComponent<ChestController>();
    popup->_rewardsPanel = rewards;
    popup->_rewardsPanelGroup = rewardsGroup;
    popup->_effectsPanel = effects;
    popup->_effectsPanelGroup = effectsGroup;
    for (const auto& look : Lines) popup->_rewardItems[look.item] = AddLine(rewards->GetTransform(), look);
    // Activated last, because Start subscribes only to buttons that are already assigned.
    root->SetActive(true);
    return root;
}

engine::GameObject* UIChestOpenScreenPrefab::BuildWrapper(engine::Transform* parent) {
    if (!engine::Prefabs::Has(Path)) Register();
    return UIChestOpenScreen::CreateWrapper(parent, "UIChestOpenScreen (wrapper)", Path);
}

}  // namespace Vantor
