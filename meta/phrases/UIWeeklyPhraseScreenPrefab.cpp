/*
 * Builds the weekly phrase popup's object tree in code and wires its components together. Register
 * ties a path to Build, which makes the window, card, header titles, paged view, dots and close
 * button, then hands the finished parts to the screen component. The pages come from helper
 * functions; the phrase page returns its panel and empty text through reference parameters,
 * because the screen keeps links to both. Positions are offsets from the parent's centre with y
 * pointing up, and overlapping parts are alternatives that the panel or page switches at run time.
 * Children are made before the component that refers to them.
 */
#include "meta/phrases/UIWeeklyPhraseScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/ScreenTweener.h"
#include "foundation/ui/ScrollPaginatorTogglers.h"
#include "foundation/ui/UITextLabel.h"
#include "foundation/ui/UITimerText.h"
#include "meta/ChestControllerPrefab.h"
#include "meta/phrases/UIWeeklyPhraseScreen.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/PopupWindowRoot.h"
#include "foundation/ui/ScrollPaginatorTitles.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/PagedView.h"
#include "foundation/ui/Palette.h"

namespace Vantor::Screens::WeeklyPhrases {

namespace {

// Looks the key up while the popup is being built and returns plain text, so a label made with it
// keeps the wording of the language in use at that moment.
std::string Text(const char* key) { return LocalizationManager::GetLocalization(key); }

// Builds the template for one letter tile. It stays inactive, and
// UIWeeklyPhraseWordRow::Initialize switches on the tiles it takes from the pool after giving them
// their character. The component goes on last, when the image, text and canvas group it refers to
// exist.
engine::GameObject* BuildLetterCell(engine::Transform* parent) {
    auto* go = engine::GameObject::CreateUI("LetterCell", parent);
    go->SetActive(false);
    go->GetRectTransform()->SetSizeDelta({88, 108});
    auto* element = go->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(88);
    element->SetPreferredHeight(108);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // The darker back shows as a rim around the face. The face is 10 narrower and 12 shorter, and
    // raised by 3, so the rim is 5 wide at each side, 3 at the top and 9 at the bottom, which
    // gives the tile its thickness.
    engine::Image* back = UI::UIShape::Add(go->GetTransform(), "Back", {86, 106}, UI::Palette::Darker(UI::Palette::Gold, 0.82f),
                                   engine::Image::Shape::RoundedRectangle, 20);
    UI::UIShape::Add(back->GetTransform(), "Face", {76, 94}, UI::Palette::Gold, engine::Image::Shape::RoundedRectangle, 16)
        ->GetRectTransform()
        ->SetAnchoredPosition({0, 3});
    auto* letterObject = engine::GameObject::CreateUI("Letter", go->GetTransform());
    letterObject->GetRectTransform()->SetSizeDelta({72, 86});
    // The letter image and the letter text lie over the same face, and the cell gets a reference
    // to both. The image takes no raycasts, so it does not catch touches meant for what lies
    // beneath.
    auto* letter = letterObject->AddComponent<engine::Image>();
    letter->SetRaycastTarget(false);
    engine::Text* text = UI::UITextLabel::Add(engine::GameObject::CreateUI("LetterText", go->GetTransform()), "", 62,
                                              UI::Palette::Ink, true);
    text->GetRectTransform()->Stretch();
    auto* cell = go->AddComponent<UIWeeklyPhraseLetterCell>();
    cell->_canvasGroup = group;
    cell->_letterImage = letter;
    cell->_backImage = back;
    cell->_letterText = text;
    go->SetBuilder(BuildLetterCell);
    return go;
}

// Builds the template for one line of the phrase, inactive like the tile template. It holds no
// tiles itself: they are put under _root, which is the row's own transform, so the layout group on
// the same object arranges them.
engine::GameObject* BuildRow(engine::Transform* parent) {
    auto* go = engine::GameObject::CreateUI("Row", parent);
    go->SetActive(false);
    go->GetRectTransform()->SetSizeDelta({900, 112});
    auto* element = go->AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(112);
    auto* layout = go->AddComponent<engine::HorizontalLayoutGroup>();
    // Tiles are 88 wide with 4 between them, so nine take 9 * 88 + 8 * 4 = 824 of the row's 900,
    // while ten would need 916. Keep this in step with the tile size when changing either.
    layout->SetSpacing(4);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With size control and forced expansion off, the tiles keep their own 88 by 108 and short
    // lines sit together in the middle instead of spreading over the row.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* row = go->AddComponent<UIWeeklyPhraseWordRow>();
    row->_horizontalLayout = layout;
    row->_root = go->GetTransform();
    go->SetBuilder(BuildRow);
    return go;
}

// Makes a raised button from two rounded shapes: a base in the given colour at 70 percent
// brightness, and a face in the full colour holding the label. The caller adds the click handler;
// for the claim button UIWeeklyPhrases does so in Start.
engine::Button* AddButton(engine::Transform* parent, const char* name, const std::string& label, engine::Color color,
                          engine::Vector2 position) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->SetSizeDelta({480, 160});
    go->GetRectTransform()->SetAnchoredPosition(position);
    auto* base = go->AddComponent<engine::Image>();
    base->SetShape(engine::Image::Shape::RoundedRectangle);
    base->SetCornerRadius(76);
    base->SetColor(engine::Color(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1));
    engine::Image* face = UI::UIShape::Add(go->GetTransform(), "Face", {480, 150}, color, engine::Image::Shape::RoundedRectangle, 76);
    // The face is 10 shorter than the base and raised by 5, so their top edges meet at 80 and the
    // dark base shows only as a strip 10 high at the bottom.
    face->GetRectTransform()->SetAnchoredPosition({0, 5});
    UI::UITextLabel::Add(engine::GameObject::CreateUI("Label", face->GetTransform()), label, 64, engine::Color::White(), true)
        ->GetRectTransform()->Stretch();
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(base);
    return button;
}

engine::RectTransform* AddPage(engine::Transform* content, const char* name) {
    auto* page = engine::GameObject::CreateUI(name, content);
    page->GetRectTransform()->Stretch();
    return page->GetRectTransform();
}

// The phrase page: the days-left badge, the phrase rows, the countdown or the claim button, the
// chest and the closing texts.
UIWeeklyPhrasesPage* BuildPhrasePage(engine::Transform* content, UIWeeklyPhrases*& panelOut, engine::GameObject*& emptyOut) {
    engine::RectTransform* pageRect = AddPage(content, "PhrasePage");
    engine::Transform* page = pageRect->GetTransform();

    // The badge holds two texts in the same place: a days-left line and a running countdown.
    // UIWeeklyPhrasesPage uses the first while at least a full day remains and the second after
    // that.
    engine::Image* badge =
        UI::UIShape::Add(page, "TimerBadge", {520, 96}, UI::Palette::Plum, engine::Image::Shape::RoundedRectangle, 48);
    engine::Text* days = UI::UITextLabel::Add(badge->GetTransform(), "DaysLeft", "", 50, engine::Color::White(), true, {500, 90}, {0, 0});
    engine::Text* badgeCountdown = UI::UITextLabel::Add(badge->GetTransform(), "Countdown", "", 54, engine::Color::White(), true,
                                           {500, 90}, {0, 0});
    auto* badgeTimer = badgeCountdown->GetGameObject()->AddComponent<UI::UITimerText>();
    badgeTimer->SetTextComponent(badgeCountdown);

    auto* panelObject = engine::GameObject::CreateUI("Phrase", page);
    panelObject->GetRectTransform()->Stretch();
    auto* phrase = engine::GameObject::CreateUI("PhraseGroup", panelObject->GetTransform());
    phrase->GetRectTransform()->SetSizeDelta({880, 560});
    phrase->GetRectTransform()->SetAnchoredPosition({0, 130});
    auto* phraseGroup = phrase->AddComponent<engine::CanvasGroup>();
    auto* rows = engine::GameObject::CreateUI("Rows", phrase->GetTransform());
    rows->GetRectTransform()->Stretch();
    auto* vertical = rows->AddComponent<engine::VerticalLayoutGroup>();
    // Rows are 112 high with 14 between them, so four need 4 * 112 + 3 * 14 = 490 of the group's
    // 560, and five would need 616.
    vertical->SetSpacing(14);
    vertical->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    vertical->SetChildControlWidth(false);
    vertical->SetChildControlHeight(false);
    vertical->SetChildForceExpandWidth(false);
    vertical->SetChildForceExpandHeight(false);
    // The row and tile templates live under an inactive parent outside Rows, so they neither show
    // nor take up space in the vertical layout.
    auto* templates = engine::GameObject::CreateUI("Templates", panelObject->GetTransform());
    templates->SetActive(false);
    engine::GameObject* row = BuildRow(templates->GetTransform());
    engine::GameObject* cell = BuildLetterCell(templates->GetTransform());

    engine::GameObject* chest = ChestControllerPrefab::Build(panelObject->GetTransform());
    // The chest sits almost where the phrase is, 150 against 130 above the centre, because it
    // takes the phrase's place: the phrase group fades out when the reward is claimed.
    chest->GetRectTransform()->SetAnchoredPosition({0, 150});
    chest->SetActive(false);

    auto* timer = engine::GameObject::CreateUI("TimerGroup", panelObject->GetTransform());
    timer->GetRectTransform()->SetSizeDelta({880, 200});
    timer->GetRectTransform()->SetAnchoredPosition({0, -290});
    auto* timerGroup = timer->AddComponent<engine::CanvasGroup>();
    UI::UITextLabel::Add(timer->GetTransform(), "EndsIn", Text("WeeklyPhrase_EndsIn"), 46, UI::Palette::Ink, false, {860, 70},
            {0, 40});
    engine::Text* countdown =
        UI::UITextLabel::Add(timer->GetTransform(), "Countdown", "", 72, UI::Palette::Ribbon, true, {860, 90}, {0, -40});
    auto* countdownTimer = countdown->GetGameObject()->AddComponent<UI::UITimerText>();
    countdownTimer->SetTextComponent(countdown);

    // Same size and position as TimerGroup. CheckState shows exactly one of the two, the claim
    // button while a reward waits and the countdown otherwise, so moving one means moving the
    // other.
    auto* reward = engine::GameObject::CreateUI("RewardGroup", panelObject->GetTransform());
    reward->GetRectTransform()->SetSizeDelta({880, 200});
    reward->GetRectTransform()->SetAnchoredPosition({0, -290});
    auto* rewardGroup = reward->AddComponent<engine::CanvasGroup>();
    engine::Button* claim =
        AddButton(reward->GetTransform(), "ClaimButton", Text("Button_Claim"), UI::Palette::Green, {0, 0});

    // FinishText and NextText also share one place. CheckState turns on the first before the
    // reward is claimed and the second afterwards; until it first runs, only FinishText is on.
    engine::Text* finish = UI::UITextLabel::Add(panelObject->GetTransform(), "FinishText", Text("WeeklyPhrase_Finish"), 42,
                                   UI::Palette::Ink, false, {860, 200}, {0, -470});
    engine::Text* next = UI::UITextLabel::Add(panelObject->GetTransform(), "NextText", Text("WeeklyPhrase_Next"), 42,
                                 UI::Palette::Ink, false, {860, 200}, {0, -470});
    next->GetGameObject()->SetActive(false);

    engine::Text* empty =
        UI::UITextLabel::Add(page, "EmptyText", Text("WeeklyPhrase_None"), 52, UI::Palette::Ink, false, {820, 300}, {0, 0});
    empty->GetGameObject()->SetActive(false);

    // The panel component goes on once its parts exist. No animator is made for the claim button,
    // so _rewardButtonAnimator stays empty and CheckState passes over it.
    auto* panel = panelObject->AddComponent<UIWeeklyPhrases>();
    panel->_verticalLayout = vertical;
    panel->_phraseGroup = phraseGroup;
    panel->_rowsRoot = rows->GetTransform();
    panel->_templateRow = row->GetComponent<UIWeeklyPhraseWordRow>();
    panel->_templateCell = cell->GetComponent<UIWeeklyPhraseLetterCell>();
    panel->_finishText = finish->GetGameObject();
    panel->_nextText = next->GetGameObject();
    panel->_timerGroup = timerGroup;
    panel->_timerText = countdownTimer;
    panel->_rewardGroup = rewardGroup;
    panel->_rewardButton = claim;
    panel->_chestController = chest->GetComponent<ChestController>();

    auto* pageComponent = pageRect->GetGameObject()->AddComponent<UIWeeklyPhrasesPage>();
    pageComponent->_weeklyPhrases = panel;
    pageComponent->_timerTransform = badge->GetRectTransform();
    // The badge is 96 high. Shown, it spans 472 to 568 above the centre; hidden, it spans 652 to
    // 748, beyond the top edge at 630 of a view 1260 high.
    pageComponent->_timerShownPosition = {0, 520};
    pageComponent->_timerHiddenPosition = {0, 700};
    pageComponent->_timerText = badgeTimer;
    // Having an entry here makes CheckTimerState choose between whole days and a countdown; with
    // no object and no days text it would run a plain countdown throughout.
    pageComponent->_daysLeftObjects.emplace_back(days->GetGameObject());
    pageComponent->_daysLeftText = days;
    // The page replaces the first {COUNT} in this text with the number of days.
    pageComponent->_daysLeftFormat = Text("Timer_DaysLeft");
    // Starts at the hidden position, so the first animated ShowTimer has a distance to slide.
    badge->GetRectTransform()->SetAnchoredPosition(pageComponent->_timerHiddenPosition);
    panelOut = panel;
    emptyOut = empty->GetGameObject();
    return pageComponent;
}

// The rules are fixed labels and shapes, so the page needs only the plain paginator component and
// nothing is returned to the caller.
void BuildRulesPage(engine::Transform* content) {
    engine::Transform* page = AddPage(content, "RulesPage")->GetTransform();
    page->GetGameObject()->AddComponent<UI::ScrollPaginatorPage>();
    UI::UITextLabel::Add(page, "Title", Text("WeeklyPhrase_HowTo_Title"), 70, UI::Palette::Ribbon, true, {860, 110}, {0, 380});
    UI::UIShape::Add(page, "Tile", {150, 170}, UI::Palette::Gold, engine::Image::Shape::RoundedRectangle, 30)
        ->GetRectTransform()
        ->SetAnchoredPosition({0, 170});
    UI::UITextLabel::Add(page, "Star", "\xE2\x98\x85", 100, engine::Color::White(), true, {150, 170}, {0, 170});
    UI::UITextLabel::Add(page, "Rules", Text("WeeklyPhrase_HowTo_Text"), 50, UI::Palette::Ink, false, {820, 520}, {0, -220});
}

// The header's titles, one a page, sliding in step with the pages.
UI::ScrollPaginatorTitles* BuildTitles(engine::Transform* header) {
    auto* strip = engine::GameObject::CreateUI("Titles", header);
    strip->GetRectTransform()->SetSizeDelta({760, 150});
    strip->GetRectTransform()->SetAnchoredPosition({-20, 0});
    // This image gives the mask its area, and its zero alpha keeps it from being seen. The mask
    // cuts off the title that belongs to the other page.
    engine::Image* window = strip->AddComponent<engine::Image>();
    window->SetColor(engine::Color(1, 1, 1, 0));
    window->SetRaycastTarget(false);  // the strip follows the pages; it takes no drags itself
    strip->AddComponent<engine::Mask>();
    auto* scroll = strip->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    auto* content = engine::GameObject::CreateUI("Content", strip->GetTransform());
    scroll->SetContent(content->GetRectTransform());
    scroll->SetViewport(strip->GetRectTransform());
    // The order must match the order in which Build adds the pages: phrase first, rules second.
    const char* keys[] = {"Screen_WeeklyPhrase", "WeeklyPhrase_HowTo_Title"};
    for (int page = 0; page < 2; ++page) {
        engine::Text* title = UI::UITextLabel::Add(content->GetTransform(), "Title", Text(keys[page]), 60, engine::Color::White(), true,
                                      {0, 0}, {0, 0});
        engine::RectTransform* rect = title->GetRectTransform();
        // Each title fills its share of the content through anchors alone: page 0 runs from 0 to
        // 0.5 and page 1 from 0.5 to 1, with zero offsets. The 0.5 and the loop limit both assume
        // two pages, so a third needs both changed along with the key list.
        rect->SetAnchorMin({page * 0.5f, 0});
        rect->SetAnchorMax({(page + 1) * 0.5f, 1});
        rect->SetOffsetMin({});
        rect->SetOffsetMax({});
    }
    auto* titles = strip->AddComponent<UI::ScrollPaginatorTitles>();
    titles->Setup(scroll, content->GetRectTransform());
    return titles;
}

}  // namespace

void UIWeeklyPhraseScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

// Works from the outside in: window, card, header, pages, controls, and last the screen component
// with its references.
engine::GameObject* UIWeeklyPhraseScreenPrefab::Build(engine::Transform* parent) {
    const UI::PopupWindowRoot window = UI::PopupWindowRoot::Create(parent, "UIWeeklyPhraseScreen", SortingOrder);
    engine::GameObject* root = window.root;
    engine::GameObject* main = window.main;

    engine::Image* card = UI::UIShape::Add(main->GetTransform(), "Panel", {980, 1560}, UI::Palette::Cream,
                                   engine::Image::Shape::RoundedRectangle, 60);
    engine::RectTransform* panelRect = card->GetRectTransform();
    engine::Image* header = UI::UIShape::Add(card->GetTransform(), "Header", {980, 170}, UI::Palette::Ribbon,
                                     engine::Image::Shape::RoundedRectangle, 60);
    // The header is 170 high and centred at 695, so its top edge is at 780, exactly the top of the
    // 1560 high card.
    header->GetRectTransform()->SetAnchoredPosition({0, 695});
    UI::ScrollPaginatorTitles* titles = BuildTitles(header->GetTransform());

    // The view spans 590 down to -670. That leaves 20 below the header's bottom edge at 610, and
    // room for the dots, which are centred at -720.
    const UI::PagedView paged = UI::PagedView::Create(card->GetTransform(), {940, 1260}, {0, -40});
    UIWeeklyPhrases* panel = nullptr;
    engine::GameObject* empty = nullptr;
    // Fills panel and empty through its reference parameters. It has to come before
    // BuildRulesPage, because the order of adding decides which page is first and must agree with
    // the titles.
    UIWeeklyPhrasesPage* phrasePage = BuildPhrasePage(paged.content, panel, empty);
    BuildRulesPage(paged.content);

    UI::ScrollPaginatorTogglers* togglers = UI::PagedView::AddDots(card->GetTransform(), {0, -720}, {300, 40},
                                                                   {34, 24, UI::Palette::Track, UI::Palette::Ribbon});
    UI::ScrollPaginator::Settings settings;
    settings.animatedTime = 0.5f;
    settings.playSound = true;
    // Finish comes after both pages, the dots and the titles have been made, since it joins them
    // into one paginator.
    UI::ScrollPaginator* paginator = paged.Finish(settings, togglers, titles);

    // Created after the header under the same card, so it is drawn over the header; its height of
    // 695 centres it there.
    auto* closeObject = engine::GameObject::CreateUI("Close", card->GetTransform());
    closeObject->GetRectTransform()->SetSizeDelta({120, 120});
    closeObject->GetRectTransform()->SetAnchoredPosition({410, 695});
    auto* closeImage = closeObject->AddComponent<engine::Image>();
    closeImage->SetShape(engine::Image::Shape::Circle);
    closeImage->SetColor(engine::Color(1, 1, 1, 0.25f));
    auto* close = closeObject->AddComponent<engine::Button>();
    close->SetTargetGraphic(closeImage);
    UI::UITextLabel::Add(engine::GameObject::CreateUI("Cross", closeObject->GetTransform()), "\xE2\x9C\x95", 60,
                         engine::Color::White(), true)
        ->GetRectTransform()->Stretch();

    UI::ScreenTweener* tweener = window.AddPopTweener(panelRect);

    auto* popup = root->AddComponent<UIWeeklyPhraseScreen>();
    window.Wire(popup, tweener, close);
    popup->_weeklyPhrases = panel;
    popup->_paginator = paginator;
    popup->_phrasePage = phrasePage;
    popup->_emptyText = empty;
    // Switched on last, when the screen component already has its panel, paginator, page and empty
    // text.
    root->SetActive(true);
    return root;
}

// The wrapper is given only the path, so the path must be registered before the real popup can be
// built from it. The check lets a scene place a wrapper without calling Register first.
engine::GameObject* UIWeeklyPhraseScreenPrefab::BuildWrapper(engine::Transform* parent) {
    if (!engine::Prefabs::Has(Path)) Register();
    return UIWeeklyPhraseScreen::CreateWrapper(parent, "UIWeeklyPhraseScreen (wrapper)", Path);
}

}  // namespace Vantor::Screens::WeeklyPhrases
