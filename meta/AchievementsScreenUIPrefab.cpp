/*
 * Builds the tasks window in code: small helpers draw shapes, buttons, chests, rows and pages, and
 * Build joins them into one popup. Each builder creates its objects first and then hands
 * references to component fields, so the components act on what was drawn here. Build adds the
 * popup component before the pages, because both page builders store their panel in it. One
 * inactive row in each list is kept as the panel's row template. Register ties Build to Path, and
 * BuildWrapper makes sure of that before it creates the placeholder.
 */
#include "meta/AchievementsScreenUIPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/ScreenTweener.h"
#include "foundation/ui/ScrollConflictManager.h"
#include "foundation/ui/ScrollPaginator.h"
#include "foundation/ui/UITextLabel.h"
#include "foundation/ui/UITimerText.h"
#include "meta/AchievementsScreenUI.h"
#include "meta/tasks/AchievementTaskItemUI.h"
#include "meta/tasks/AchievementTasksPanelUI.h"
#include "meta/tasks/DailyTaskItemUI.h"
#include "meta/tasks/DailyTasksPageUI.h"
#include "meta/tasks/DailyTasksPanelUI.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/PopupWindowRoot.h"
#include "foundation/ui/PagedView.h"

namespace Vantor {

namespace {

using engine::Color;
using engine::Image;
using engine::Vector2;

const Color Cream = Color::FromBytes(255, 246, 228);
const Color Brown = Color::FromBytes(96, 62, 38);
const Color Orange = Color::FromBytes(255, 140, 50);
const Color Gold = Color::FromBytes(255, 196, 40);
const Color Green = Color::FromBytes(76, 186, 96);
const Color Grey = Color::FromBytes(178, 168, 156);
const Color Plum = Color::FromBytes(124, 92, 196);

engine::GameObject* AddObject(engine::Transform* parent, const char* name, Vector2 size, Vector2 position = {0, 0}) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->SetSizeDelta(size);
    go->GetRectTransform()->SetAnchoredPosition(position);
    return go;
}

Image* AddRounded(engine::Transform* parent, const char* name, Vector2 size, Color color, float radius,
                  Vector2 position = {0, 0}) {
    return UI::UIShape::Add(parent, name, size, color, Image::Shape::RoundedRectangle, radius, position);
}

// A raised button: a darker base under its face.
engine::Button* AddButton(engine::Transform* parent, const char* name, const std::string& label, Color color,
                          Vector2 size, Vector2 position, int fontSize) {
    // The base takes the full size, while the face is 10 units shorter and sits 5 higher, so their
    // top edges meet and the base shows as a strip below. For a height of 110 the base spans -55
    // to 55 and the face -45 to 55. The corner radius is half the height, which turns a square
    // button such as the 120 by 120 close button into a disc.
    auto* go = AddObject(parent, name, size, position);
    auto* base = go->AddComponent<Image>();
    base->SetShape(Image::Shape::RoundedRectangle);
    base->SetCornerRadius(size.y / 2);
    base->SetColor(UI::Palette::Darker(color, 0.72f));
    Image* face = AddRounded(go->GetTransform(), "Face", {size.x, size.y - 10}, color, size.y / 2, {0, 5});
    AddRounded(face->GetTransform(), "Shine", {size.x - 40, size.y * 0.28f}, Color(1, 1, 1, 0.22f), size.y * 0.14f,
               {0, size.y * 0.22f});
    UI::UITextLabel::Add(face->GetTransform(), "Label", label, fontSize, Color::White(), true, {size.x, size.y - 10});
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(base);
    return button;
}

// A treasure chest: body, lid, gold band and lock; grey for a claimed task.
engine::GameObject* AddChest(engine::Transform* parent, const char* name, bool muted) {
    // Parts are added from back to front, so the bands and the lock must come after the body and
    // the lid. The muted chest keeps the same parts and only changes colours; its glow becomes
    // fully transparent instead of being left out.
    auto* chest = AddObject(parent, name, {150, 150});
    const Color body = muted ? Grey : Color::FromBytes(184, 108, 52);
    const Color lid = muted ? UI::Palette::Darker(Grey, 0.85f) : Color::FromBytes(150, 84, 38);
    const Color band = muted ? UI::Palette::Darker(Grey, 0.7f) : Gold;
    UI::UIShape::Add(chest->GetTransform(), "Glow", {150, 150}, muted ? Color(0, 0, 0, 0) : Color(1, 0.85f, 0.4f, 0.35f),
             Image::Shape::Circle);
    AddRounded(chest->GetTransform(), "Body", {120, 74}, body, 14, {0, -22});
    AddRounded(chest->GetTransform(), "Lid", {130, 50}, lid, 22, {0, 34});
    AddRounded(chest->GetTransform(), "BandBody", {120, 12}, band, 6, {0, -12});
    AddRounded(chest->GetTransform(), "BandLid", {22, 120}, band, 8, {0, 6});
    UI::UIShape::Add(chest->GetTransform(), "Lock", {34, 34},
                     muted ? UI::Palette::Darker(Grey, 0.6f) : Color::FromBytes(255, 226, 120), Image::Shape::Circle, 0,
                     {0, 8});
    return chest;
}

// One layout serves both row kinds. TRow is the component put on the row and must have all the
// fields assigned at the end; `self` must be the function that builds this same TRow, because the
// row keeps it as its builder.
template <typename TRow>
engine::GameObject* BuildRow(engine::Transform* parent, engine::GameObject* (*self)(engine::Transform*)) {
    auto* row = AddObject(parent, "TaskRow", {860, AchievementsScreenUIPrefab::RowHeight});
    // The row goes straight into the list as the panel's template, so it starts inactive and does
    // not appear as a task itself.
    row->SetActive(false);
    auto* element = row->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(860);
    element->SetPreferredHeight(AchievementsScreenUIPrefab::RowHeight);
    engine::Transform* t = row->GetTransform();
    // The card is 220 high in a row of 230, which leaves 5 units above and below it. The shadow
    // has the card's size and is shifted by 8, so just its lower edge shows.
    AddRounded(t, "Shadow", {860, 220}, Color(0.35f, 0.2f, 0.1f, 0.14f), 44, {0, -8});
    AddRounded(t, "Card", {860, 220}, Color::White(), 44, {0, 0});

    // The coloured and the grey chest share one position, so they are alternatives. Neither is
    // hidden here; the row component receives both.
    engine::GameObject* chest = AddChest(t, "Chest", false);
    chest->GetRectTransform()->SetAnchoredPosition({-330, 14});
    engine::GameObject* shadow = AddChest(t, "ChestShadow", true);
    shadow->GetRectTransform()->SetAnchoredPosition({-330, 14});
    auto* reward = UI::UITextLabel::Add(t, "Reward", "+0", 36, Color::FromBytes(214, 140, 20), true, {160, 50}, {-330, -76});

    auto* name = UI::UITextLabel::Add(t, "Name", "", 44, Brown, true, {470, 110}, {-10, 44});
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Long names wrap inside the 470 by 110 box, and the best fit then shrinks the font from 44
    // down to 28 at the least.
    name->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMinSize(28);
    name->SetResizeTextMaxSize(44);

    auto* progress = AddObject(t, "Progress", {580, 56}, {45, -52});
    Image* track = AddRounded(progress->GetTransform(), "Track", {580, 56}, Color::FromBytes(240, 228, 210), 28);
    // The fill area stretches over the track and the fill over the area, so the slider can size
    // the fill within the track's bounds. The radius of 28 is half the height of 56, which gives
    // fill and track the same round ends.
    auto* fillArea = AddObject(track->GetTransform(), "FillArea", {580, 56});
    fillArea->GetRectTransform()->Stretch();
    Image* fill = AddRounded(fillArea->GetTransform(), "Fill", {0, 0}, Gold, 28);
    fill->GetRectTransform()->Stretch();
    auto* slider = progress->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetRectTransform());
    // The slider only displays progress; a player's drag must not change it.
    slider->SetInteractable(false);
    auto* count = UI::UITextLabel::Add(progress->GetTransform(), "Count", "0/0", 34, Brown, true, {580, 56});

    // This panel spans x from 185 to 405 and the progress bar reaches 335, so the two overlap, as
    // does the collected panel. They are separate objects, and the row component gets a reference
    // to each, so each can be shown or hidden on its own.
    auto* buttonPanel = AddObject(t, "ButtonPanel", {220, 120}, {295, 0});
    engine::Button* claim = AddButton(buttonPanel->GetTransform(), "Claim",
                                      LocalizationManager::GetLocalization("Button_Claim"), Green, {210, 110}, {0, 0}, 46);

    auto* collected = AddObject(t, "CollectedPanel", {230, 160}, {300, 0});
    UI::UIShape::Add(collected->GetTransform(), "Tick", {92, 92}, Green, Image::Shape::Circle, 0, {0, 26});
    UI::UITextLabel::Add(collected->GetTransform(), "Mark", "\xE2\x9C\x93", 60, Color::White(), true, {92, 92}, {0, 26});
    UI::UITextLabel::Add(collected->GetTransform(), "Done", LocalizationManager::GetLocalization("Tasks_Collected"), 34, Green, true,
            {230, 50}, {0, -48});

    // The component comes last because its fields point at the parts made above. They are all
    // filled while the row is still inactive. A new part that the component needs has to be
    // assigned here as well, for both row kinds.
    auto* item = row->AddComponent<TRow>();
    item->_nameText = name;
    item->_progressColor = Brown;
    item->_completedColor = UI::Palette::Darker(Green, 0.8f);
    item->_collectedColor = Grey;
    item->_claimButton = claim;
    item->_buttonPanel = buttonPanel;
    item->_collectedPanel = collected;
    item->_progressSlider = slider;
    item->_progressText = count;
    item->_progressPanel = progress;
    item->_chestImage = chest;
    item->_chestShadowImage = shadow;
    item->_rewardText = reward;
    // Copies are made through this builder, so it has to yield the same layout and component as
    // this row.
    row->SetBuilder(self);
    return row;
}

// A vertical list of rows under `parent`, filled by the panel.
engine::GameObject* AddRowsRoot(engine::Transform* parent, Vector2 size, Vector2 position, bool fitHeight) {
    // The layout only places the rows and leaves their size alone, so a row keeps its own 860 by
    // 230. With the padding of 20 on each side, 860 makes the full width of 900. Three rows need
    // 20 + 3 * 230 + 2 * 28 + 20 = 786 units of height. With fitHeight the root takes on that
    // height, as a scrolled list needs; without it the given size stays.
    auto* root = AddObject(parent, "Rows", size, position);
    auto* layout = root->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(28);
    layout->SetPadding({20, 20, 20, 20});
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    if (fitHeight)
        root->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return root;
}

// Callers pass the page, not the rows root, as parent, so the vertical layout does not move the
// label or count it as a row.
engine::GameObject* AddEmptyLabel(engine::Transform* parent, Vector2 position) {
    auto* label = UI::UITextLabel::Add(parent, "Empty", LocalizationManager::GetLocalization("Tasks_NoTasks"), 44, Grey, true,
                          {800, 120}, position);
    return label->GetGameObject();  // shown until a list is filled
}

engine::GameObject* AddPage(engine::Transform* content, const char* name) {
    auto* page = AddObject(content, name, {AchievementsScreenUIPrefab::PageWidth, AchievementsScreenUIPrefab::PageHeight});
    // Both page builders fetch this canvas with GetComponent and pass it to their page component's
    // Setup, so it has to be on the page before that call.
    auto* canvas = page->AddComponent<engine::Canvas>();
    (void)canvas;
    return page;
}

// The daily page: the countdown ribbon over the list of the day's tasks.
void BuildDailyPage(engine::Transform* content, AchievementsScreenUI* popup) {
    engine::GameObject* page = AddPage(content, "DailyPage");
    engine::Transform* t = page->GetTransform();
    // The page is 1280 high, so its top edge is at 640. The ribbon is 104 high: at 560 it spans
    // 508 to 612 and is inside, at 760 it starts at 708 and is wholly outside. The rows below end
    // at 430, clear of the shown ribbon. Changing the page height or the ribbon size means
    // checking these numbers again.
    const Vector2 shown{0, 560};
    const Vector2 hidden{0, 760};  // above the page, clipped by the view
    Image* ribbon = AddRounded(t, "TimerRibbon", {680, 104}, Plum, 52, hidden);
    UI::UIShape::Add(ribbon->GetTransform(), "Clock", {64, 64}, Color::White(), Image::Shape::Circle, 0, {-280, 0});
    // The two hands are plain bars placed so that they meet at the disc's centre, x = -280: the
    // long one reaches up from it, the short one to the right.
    AddRounded(ribbon->GetTransform(), "HandLong", {6, 26}, Plum, 3, {-280, 10});
    AddRounded(ribbon->GetTransform(), "HandShort", {20, 6}, Plum, 3, {-272, 0});
    UI::UITextLabel::Add(ribbon->GetTransform(), "Label", LocalizationManager::GetLocalization("Tasks_NewTasksIn"), 38,
            Color::White(), false, {300, 80}, {-95, 0});
    engine::Text* time = UI::UITextLabel::Add(ribbon->GetTransform(), "Time", "", 44, Color::FromBytes(255, 236, 170), true,
                                 {250, 80}, {185, 0});
    auto* timer = time->GetGameObject()->AddComponent<UI::UITimerText>();
    timer->SetTextComponent(time);
    timer->SetTimerStyle(UI::BaseUITimerText::ETimerStyle::HH_MM_SS);

    engine::GameObject* rows = AddRowsRoot(t, {900, 1040}, {0, -90}, false);
    auto* panel = page->AddComponent<DailyTasksPanelUI>();
    // The template is a child of the same root that the panel fills. It is looked up by the base
    // type BaseTaskItemUI, which lets the daily and the achievement panel hold their different
    // rows in the same way.
    panel->_taskTemplate = AchievementsScreenUIPrefab::BuildDailyRow(rows->GetTransform())->GetComponent<BaseTaskItemUI>();
    panel->_root = rows->GetTransform();
    panel->_emptyLabel = AddEmptyLabel(t, {0, 0});

    // This page component takes the place of the plain ScrollPaginatorPage on the achievements
    // page, and also gets the timer, the ribbon and its two positions. The ribbon was created at
    // the hidden one, so it starts out of view.
    auto* pageUI = page->AddComponent<DailyTasksPageUI>();
    pageUI->Setup(page->GetComponent<engine::Canvas>(), nullptr);
    pageUI->_timerText = timer;
    pageUI->_timerRect = ribbon->GetRectTransform();
    pageUI->_showPosition = shown;
    pageUI->_hidePosition = hidden;
    popup->_dailyTasksPanel = panel;
}

// The achievements page: a vertical list inside the horizontal pages.
void BuildAchievementsPage(engine::Transform* content, AchievementsScreenUI* popup, engine::ScrollRect* pages) {
    engine::GameObject* page = AddPage(content, "AchievementsPage");
    engine::Transform* t = page->GetTransform();
    auto* view = AddObject(t, "List", {AchievementsScreenUIPrefab::PageWidth, AchievementsScreenUIPrefab::PageHeight});
    view->GetRectTransform()->Stretch();
    auto* viewImage = view->AddComponent<Image>();
    // The mask clips to the graphic on its own object, so an image is required here. Its alpha of
    // 0.004 is about 1 step of 255: practically invisible, yet not zero.
    viewImage->SetColor(Color(1, 1, 1, 0.004f));
    view->AddComponent<engine::Mask>();
    engine::GameObject* rows = AddRowsRoot(view->GetTransform(), {900, 0}, {0, 0}, true);
    engine::RectTransform* rowsRect = rows->GetRectTransform();
    // The list hangs from the top edge of the view with its pivot at the top, so extra rows
    // lengthen it downwards instead of in both directions. The size delta is cleared after the
    // anchors are set: with anchors across the full width it is added to the view's width, and the
    // earlier 900 would make the list twice as wide.
    rowsRect->SetAnchorMin({0, 1});
    rowsRect->SetAnchorMax({1, 1});
    rowsRect->SetPivot({0.5f, 1});
    rowsRect->SetSizeDelta({0, 0});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(rowsRect);
    scroll->SetViewport(view->GetRectTransform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    // This vertical list lies inside the horizontal pages, so a drag that begins on it concerns
    // both scrolls. The manager is therefore given the outer one.
    view->AddComponent<UI::ScrollConflictManager>()->Setup(pages);

    auto* panel = page->AddComponent<AchievementTasksPanelUI>();
    panel->_taskTemplate =
        AchievementsScreenUIPrefab::BuildAchievementRow(rows->GetTransform())->GetComponent<BaseTaskItemUI>();
    panel->_root = rows->GetTransform();
    panel->_scrollView = scroll;
    panel->_orderByProgress = true;
    panel->_emptyLabel = AddEmptyLabel(t, {0, 0});
    page->AddComponent<UI::ScrollPaginatorPage>()->Setup(page->GetComponent<engine::Canvas>(), nullptr);
    popup->_achievementsPanel = panel;
}

}  // namespace

void AchievementsScreenUIPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

// The function passes itself as the builder, so a copy of a daily row is again built as a daily
// row.
engine::GameObject* AchievementsScreenUIPrefab::BuildDailyRow(engine::Transform* parent) {
    return BuildRow<DailyTaskItemUI>(parent, &BuildDailyRow);
}

engine::GameObject* AchievementsScreenUIPrefab::BuildAchievementRow(engine::Transform* parent) {
    return BuildRow<AchievementTaskItemUI>(parent, &BuildAchievementRow);
}

engine::GameObject* AchievementsScreenUIPrefab::Build(engine::Transform* parent) {
    const UI::PopupWindowRoot window = UI::PopupWindowRoot::Create(parent, "AchievementsScreenUI", SortingOrder, Color(0.1f, 0.06f, 0.12f, 0));
    engine::GameObject* root = window.root;
    engine::GameObject* main = window.main;

    // Everything that belongs to the window's face hangs under this panel, because its rect is
    // what the pop tweener receives later. Objects put directly under `main` would not be part of
    // it.
    auto* panel = AddObject(main->GetTransform(), "Panel", {980, 1600});
    engine::RectTransform* panelRect = panel->GetRectTransform();
    engine::Transform* p = panel->GetTransform();
    AddRounded(p, "Shadow", {980, 1600}, Color(0.2f, 0.1f, 0.05f, 0.3f), 64, {0, -16});
    Image* body = AddRounded(p, "Body", {980, 1600}, Cream, 64);
    // The body catches pointer hits, so a tap on an empty spot of the panel does not reach what
    // lies behind it.
    body->SetRaycastTarget(true);
    AddRounded(p, "Inner", {930, 1380}, Color::FromBytes(250, 234, 208), 48, {0, -40});

    // The panel's top edge is at 800, so the ribbon, 150 high, straddles it from 725 to 875.
    Image* ribbon = AddRounded(p, "TitleRibbon", {720, 150}, Orange, 75, {0, 800});
    AddRounded(ribbon->GetTransform(), "Shine", {660, 40}, Color(1, 1, 1, 0.2f), 20, {0, 40});
    // The title starts with the daily key, matching the page that is added first. The popup gets
    // the text object below and can change it.
    engine::Text* title = UI::UITextLabel::Add(ribbon->GetTransform(), "Title",
                                  LocalizationManager::GetLocalization(AchievementsScreenUI::DailyTitleKey), 72,
                                  Color::White(), true, {680, 140});

    engine::Button* close =
        AddButton(p, "Close", "\xE2\x9C\x95", Color::FromBytes(232, 84, 84), {120, 120}, {440, 790}, 60);

    // The pages: a horizontal view one page wide.
    const UI::PagedView paged = UI::PagedView::Create(p, {PageWidth, PageHeight}, {0, -40});
    UI::ScrollRectWithEvents* pages = paged.scroll;
    engine::Transform* content = paged.content;

    // The page builders write into the popup, and the second one also needs the outer scroll, so
    // both must exist by now. The order of the two calls is the order of the pages in the content.
    auto* popup = root->AddComponent<AchievementsScreenUI>();
    BuildDailyPage(content, popup);
    BuildAchievementsPage(content, popup, pages);

    UI::ScrollPaginatorTogglers* togglers =
        UI::PagedView::AddDots(p, {0, -735}, {200, 40}, {38, 26, Color::FromBytes(226, 206, 180), Orange});
    UI::ScrollPaginator::Settings settings;
    settings.animatedTime = 0.4f;
    settings.playSound = true;
    // Finish comes after both pages are in the content and the dots exist, since it joins them
    // with the paginator.
    UI::ScrollPaginator* paginator = paged.Finish(settings, togglers);

    UI::ScreenTweener* tweener = window.AddPopTweener(panelRect);

    window.Wire(popup, tweener, close);
    popup->_paginator = paginator;
    popup->_titleText = title;
    // Activation is the last step, when every reference of the popup is already set.
    root->SetActive(true);
    return root;
}

engine::GameObject* AchievementsScreenUIPrefab::BuildWrapper(engine::Transform* parent) {
    // The wrapper knows the popup only by Path, so the builder has to be registered before the
    // first show. The check keeps a second wrapper from registering it again.
    if (!engine::Prefabs::Has(Path)) Register();
    return AchievementsScreenUI::CreateWrapper(parent, "AchievementsScreenUI (wrapper)", Path);
}

}  // namespace Vantor
