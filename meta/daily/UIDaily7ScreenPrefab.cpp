/*
 * Builds the daily rewards popup in code from shapes and labels, and registers that builder as a
 * prefab under Path. Build lays out seven day cards, a countdown and an info line in a popup
 * frame, gathering the cards and the timer in one Parts value that goes to the screen component
 * near the end. DayCell assembles a card and hands its pieces to a UIDaily7Item, which then
 * controls the colours, the tick and the ribbon. BuildWrapper relies on the registration and makes
 * it when it is absent.
 */
#include "meta/daily/UIDaily7ScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/UITimerText.h"
#include "meta/UIDaily7Screen.h"
#include "meta/luckywheel/LuckyWheelDrawing.h"
#include "shell/ShellUI.h"
#include "foundation/ui/OverlayRoot.h"

namespace Vantor::Screens::DailyRewards {

namespace {

using Draw = LuckyWheel::LuckyWheelDrawing;
using engine::Color;
using engine::Image;
using engine::Vector2;

// Values are positional: completed, active, tomorrow, inactive. The two tables below use the same
// order, and swapped entries would still compile but miscolour the cards.
const UIDaily7Item::StateColors TextColors{Color::White(), Color::White(), UI::Palette::Ink,
                                           Color::FromBytes(150, 128, 112)};
const UIDaily7Item::StateColors TopColors{Color::FromBytes(132, 200, 116), Color::FromBytes(255, 178, 64),
                                          Color::FromBytes(255, 228, 160), Color::FromBytes(244, 232, 216)};
const UIDaily7Item::StateColors BottomColors{Color::FromBytes(92, 164, 88), Color::FromBytes(240, 118, 52),
                                             Color::FromBytes(250, 196, 72), Color::FromBytes(226, 210, 190)};

constexpr Vector2 CellSize{215, 300};

// A chest of shapes: body, lid, band and lock; `scale` 1 for a day card.
void Chest(engine::Transform* parent, Vector2 at, float scale, bool big) {
    // The big flag changes only the colours; size comes from scale, which multiplies offsets and
    // sizes but not the anchor point. At scale 1.5 the 130 by 74 body becomes 195 by 111, centred
    // 21 below that point.
    const Color wood = big ? Color::FromBytes(230, 160, 40) : Color::FromBytes(176, 104, 52);
    const Color trim = big ? Color::FromBytes(255, 236, 150) : Color::FromBytes(250, 196, 72);
    Draw::Shape(parent, "Shadow", {at.x, at.y - 52 * scale}, {130 * scale, 22 * scale}, Color(0.2f, 0.1f, 0.05f, 0.25f), Image::Shape::Circle);
    Draw::Shape(parent, "Body", {at.x, at.y - 14 * scale}, {130 * scale, 74 * scale}, wood, Image::Shape::RoundedRectangle, 14 * scale);
    // At scale 1 the lid spans 12 to 60 and the body -51 to 23, so they overlap by 11 and leave no
    // gap.
    Draw::Shape(parent, "Lid", {at.x, at.y + 36 * scale}, {136 * scale, 48 * scale}, Draw::Shade(wood, 1.15f), Image::Shape::RoundedRectangle, 20 * scale);
    Draw::Shape(parent, "Band", {at.x, at.y + 12 * scale}, {140 * scale, 12 * scale}, trim, Image::Shape::Rectangle);
    Draw::Shape(parent, "Lock", {at.x, at.y + 8 * scale}, {32 * scale, 40 * scale}, Color::FromBytes(255, 226, 96), Image::Shape::RoundedRectangle, 8 * scale);
}

UIDaily7Item* DayCell(engine::Transform* panel, int index, Vector2 position, Vector2 size) {
    const bool last = index == UIDaily7ScreenPrefab::Days - 1;
    auto* root = ShellUI::Place(engine::GameObject::CreateUI(("Day" + std::to_string(index + 1)).c_str(), panel), position, size);
    engine::Transform* t = root->GetTransform();
    Draw::Shape(t, "Shadow", {0, -8}, size, Color(0.3f, 0.15f, 0.05f, 0.25f), Image::Shape::RoundedRectangle, 36);
    Image* bottom = Draw::Shape(t, "GradientBottom", {0, 0}, size, Color::White(), Image::Shape::RoundedRectangle, 36);
    // Covers the upper 60 percent, flush with the top edge: on a card 300 high it is 180 tall,
    // centred at 60, and spans -30 to 150.
    Image* top = Draw::Shape(t, "GradientTop", {0, size.y * 0.2f}, {size.x, size.y * 0.6f}, Color::White(), Image::Shape::RoundedRectangle, 36);
    engine::Text* day = ShellUI::Label(t, "DayText", "", {0, size.y * 0.5f - 40}, {size.x - 20, 60}, 40, Color::White(), true);
    Chest(t, {0, -10}, last ? 1.5f : 1.0f, last);

    Image* done = Draw::Shape(t, "Completed", {0, 0}, size, Color(1, 1, 1, 0.35f), Image::Shape::RoundedRectangle, 36);
    // A child of the completed panel, so it appears and disappears with it. Its centre is 44 from
    // the right and bottom edges and its radius 42, which keeps it just inside the card.
    Image* tick = Draw::Shape(done->GetTransform(), "Tick", {size.x * 0.5f - 44, -size.y * 0.5f + 44}, {84, 84},
                              Color::FromBytes(76, 176, 80), Image::Shape::Circle);
    Draw::Glyph(tick->GetTransform(), "\xE2\x9C\x93", {84, 84}, 56);

    Image* ribbon = Draw::Shape(t, "Tomorrow", {0, -size.y * 0.5f + 34}, {size.x - 16, 56}, UI::Palette::Secondary,
                                Image::Shape::RoundedRectangle, 28);
    ShellUI::Localize(Draw::Glyph(ribbon->GetTransform(), "", {size.x - 24, 52}, 32), "Daily7_DayTomorrow");

    auto* cell = root->AddComponent<UIDaily7Item>();
    // The one label serves twice: as dayText it receives the day number, and in dayTexts it
    // receives the state colour.
    cell->Setup({.dayText = day,
                 .dayTexts = {day},
                 .completedPanel = done->GetGameObject(),
                 .dayGradientTop = top,
                 .dayGradientBottom = bottom,
                 .tomorrowRectTransform = ribbon->GetRectTransform(),
                 .textColors = TextColors,
                 .gradientTopColors = TopColors,
                 .gradientBottomColors = BottomColors});
    // Starts the card as inactive, which hides the completed panel and the ribbon and tints the
    // white gradients.
    cell->SetDayInfo(index, false, false, false);
    return cell;
}

}  // namespace

void UIDaily7ScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UIDaily7ScreenPrefab::Build(engine::Transform* parent) {
    ShellUI::PopupFrame frame = ShellUI::BuildPopupFrame(parent, "UIDaily7Screen",
                                                         LocalizationManager::GetLocalization(UIDaily7Screen::TitleKey),
                                                         {1020, 1180}, SortingOrder);
    if (!parent) UI::OverlayRoot::AddScaler(frame.root);
    engine::Transform* panel = frame.panel->GetTransform();

    UIDaily7Screen::Parts parts;
    std::vector<UIDaily7Item*>& cells = parts.rewardItems;
    const float step = CellSize.x + 20;
    // The step is 235, so the centres fall at -352.5, -117.5, 117.5 and 352.5. Cards are pushed in
    // day order, which keeps each vector position equal to its day index.
    for (int i = 0; i < 4; ++i) cells.push_back(DayCell(panel, i, {(i - 1.5f) * step, 230}, CellSize));
    for (int i = 0; i < 2; ++i) cells.push_back(DayCell(panel, 4 + i, {(i - 1.5f) * step, -100}, CellSize));
    // As wide as two cards and their gap, 450; centred at 235 it spans 10 to 460, exactly under
    // the third and fourth cards.
    cells.push_back(DayCell(panel, 6, {step, -100}, {CellSize.x * 2 + 20, CellSize.y}));

    auto* timerPanel = engine::GameObject::CreateUI("Countdown", panel);
    timerPanel->GetRectTransform()->SetAnchoredPosition({0, -360});
    ShellUI::Localize(
        ShellUI::Label(timerPanel->GetTransform(), "Caption", "", {-120, 0}, {460, 80}, 44, UI::Palette::Ink),
        NextChestKey);
    engine::Text* time =
        ShellUI::Label(timerPanel->GetTransform(), "Time", "", {210, 0}, {260, 80}, 52, UI::Palette::Primary, true);
    auto* timer = time->GetGameObject()->AddComponent<UI::UITimerText>();
    timer->SetTextComponent(time);
    // Caption and time share this parent, so one switch shows or hides the whole countdown; it
    // starts hidden.
    timerPanel->SetActive(false);

    engine::Text* info = ShellUI::Label(panel, "Info", "", {0, -480}, {900, 90}, 38, UI::Palette::Muted);
    ShellUI::Localize(info, "DailyRewardBottomInfo")->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

    auto* popup = ShellUI::AttachPopup<UIDaily7Screen>(frame);
    popup->SetMainCanvas(frame.root->GetComponent<engine::Canvas>());
    parts.timerText = timer;
    parts.timerPanel = timerPanel;
    // Comes after the cards, timer and panel are all stored in parts, and before the root is
    // activated.
    popup->Setup(parts);
    frame.root->SetActive(true);
    return frame.root;
}

engine::GameObject* UIDaily7ScreenPrefab::BuildWrapper(engine::Transform* parent) {
    if (!engine::Prefabs::Has(Path)) Register();
    return ShellUI::Wrapper<UIDaily7Screen>(parent, "UIDaily7Screen (wrapper)", Path);
}

}  // namespace Vantor::Screens::DailyRewards
