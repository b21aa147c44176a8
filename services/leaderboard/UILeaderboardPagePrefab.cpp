/*
 * Builds a complete leaderboard page in code: the timer strip on top, the masked scrolling list
 * below it, the empty notice and the pinned player row. Build creates the widgets, collects them
 * in one Parts object and passes that to the page component through Setup. BuildCell makes both
 * the list's rows and the pinned row, so the two share one layout. Later siblings are drawn over
 * earlier ones, so the order in which objects are created matters throughout.
 */
#include "services/leaderboard/UILeaderboardPagePrefab.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/UITextLabel.h"
#include "foundation/ui/UITimerText.h"
#include "services/leaderboard/LeaderboardWidgets.h"
#include "services/leaderboard/UILeaderboardFriendsPage.h"
#include "services/leaderboard/UILeaderboardTopPositionItem.h"

namespace Vantor::Screens::Leaderboard {

using W = LeaderboardWidgets;
using Shape = engine::Image::Shape;
using Type = UILeaderboardPage::ELeaderboardType;

namespace {

std::string Term(const char* key) { return LocalizationManager::GetLocalization(key); }

UILeaderboardPositionItem* AddTopBadge(engine::Transform* parent) {
    auto* go = engine::GameObject::CreateUI("TopBadge", parent);
    go->GetRectTransform()->SetSizeDelta({120, 120});
    UILeaderboardTopPositionItem::Parts parts;
    parts.gameObject = go;
    // The colour lists below hold three entries, with indices 0 to 2, so this limit and their
    // length have to change together.
    parts.maxPlace = 2;
    // Ribbon tails under a two-tone medal: gold, silver and bronze for the first three places.
    UILeaderboardTopPositionItem::PlaceImage ribbon;
    ribbon._images = {
        UI::UIShape::Add(go->GetTransform(), "RibbonLeft", {30, 64}, UI::Palette::Orange, Shape::Rectangle, 0, {-16, -38}),
        UI::UIShape::Add(go->GetTransform(), "RibbonRight", {30, 64}, UI::Palette::Orange, Shape::Rectangle, 0, {16, -38})};
    ribbon._colors = {engine::Color::FromBytes(226, 70, 70), engine::Color::FromBytes(70, 130, 226),
                      engine::Color::FromBytes(70, 170, 110)};
    UILeaderboardTopPositionItem::PlaceGradient medal;
    // The medal is two circles on one centre: 104 across with a face of 80, which leaves a rim 12
    // wide. The face is created second so that it lies on top.
    engine::Image* outer =
        UI::UIShape::Add(go->GetTransform(), "Medal", {104, 104}, UI::Palette::Orange, Shape::Circle, 0, {0, 6});
    engine::Image* inner =
        UI::UIShape::Add(go->GetTransform(), "MedalFace", {80, 80}, UI::Palette::Orange, Shape::Circle, 0, {0, 6});
    // The pair's order matches the colour pairs below, the darker tone for the rim and the lighter
    // one for the face.
    medal._images = {{outer, inner}};
    medal._colors = {{engine::Color::FromBytes(230, 164, 24), engine::Color::FromBytes(255, 212, 72)},
                     {engine::Color::FromBytes(150, 160, 176), engine::Color::FromBytes(214, 220, 230)},
                     {engine::Color::FromBytes(168, 98, 48), engine::Color::FromBytes(226, 152, 96)}};
    parts.images = {ribbon};
    parts.gradients = {medal};
    parts.text = UI::UITextLabel::Add(go->GetTransform(), "Place", "1", 46, UI::Palette::Ink, true, {100, 80}, {0, 6});
    auto* badge = go->AddComponent<UILeaderboardTopPositionItem>();
    badge->Setup(parts);
    return badge;
}

UILeaderboardPositionItem* AddPlainBadge(engine::Transform* parent) {
    auto* go = engine::GameObject::CreateUI("Badge", parent);
    go->GetRectTransform()->SetSizeDelta({130, 100});
    engine::Text* text = UI::UITextLabel::Add(go->GetTransform(), "Place", "4", 42, UI::Palette::Darker(UI::Palette::Ink, 1.2f),
                                    true, {130, 80}, {0, 0});
    // Places with many digits shrink to fit the 130 wide label, from 42 down to 24 at the least.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(24);
    text->SetResizeTextMaxSize(42);
    auto* badge = go->AddComponent<UILeaderboardPositionItem>();
    badge->Setup({.gameObject = go, .text = text});
    return badge;
}

}  // namespace

UILeaderboardCellItem* UILeaderboardPagePrefab::BuildCell(engine::Transform* parent, float width, bool pinned) {
    auto* go = engine::GameObject::CreateUI("LeaderboardCell", parent);
    // The cell is inactive while it is put together and is returned that way; nothing in this
    // method switches it on.
    go->SetActive(false);
    go->GetRectTransform()->SetSizeDelta({width, CellHeight});
    UILeaderboardCellItem::Parts parts;
    // A pinned cell has the player's colour as its ordinary colour too, so it looks the same
    // whichever of the two is applied.
    parts.color = pinned ? UI::Palette::OwnRow : UI::Palette::Row;
    parts.mainColor = UI::Palette::OwnRow;
    parts.background =
        UI::UIShape::Add(go->GetTransform(), "Card", {width, CellHeight}, UI::Palette::Row, Shape::RoundedRectangle, 44);

    auto* badges = engine::GameObject::CreateUI("Place", go->GetTransform());
    // Positions are measured from the cell's centre, so the badge stands 85 in from the left edge:
    // at a width of 1000 that is -500 + 85 = -415.
    badges->GetRectTransform()->SetAnchoredPosition({-width * 0.5f + 85, 0});
    parts.positionItems = {AddTopBadge(badges->GetTransform()), AddPlainBadge(badges->GetTransform())};

    auto* avatar = engine::GameObject::CreateUI("Avatar", go->GetTransform());
    avatar->GetRectTransform()->SetSizeDelta({104, 104});
    avatar->GetRectTransform()->SetAnchoredPosition({-width * 0.5f + 220, 0});
    auto* placeholder = UI::UIShape::Add(avatar->GetTransform(), "Placeholder", {104, 104}, engine::Color::FromBytes(255, 190, 120),
                                    Shape::Circle);
    UI::UITextLabel::Add(placeholder->GetTransform(), "Face", "\xE2\x98\xBA", 68, engine::Color::White(), true, {104, 104}, {0, 0});
    parts.defaultAvatarCanvasGroup = placeholder->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto* picture = engine::GameObject::CreateUI("Picture", avatar->GetTransform());
    picture->GetRectTransform()->SetSizeDelta({96, 96});
    auto* raw = picture->AddComponent<engine::RawImage>();
    // The picture takes no touches, so a drag that starts on an avatar is left to the list behind
    // it.
    raw->SetRaycastTarget(false);
    // Off until there is a picture to show; the placeholder created before it fills the place
    // meanwhile.
    picture->SetActive(false);
    parts.avatarImage = raw;

    // The 560 is what the other columns take: 300 on the left for badge and avatar, 260 on the
    // right for the score. At a width of 1000 the name is 440 wide, centred at -500 + 300 + 220 =
    // 20, and runs from -200 to 240, while the score starts at 270. The width has to stay well
    // above 560.
    const float nameWidth = width - 560;
    parts.nameText = UI::UITextLabel::Add(go->GetTransform(), "Name", "", 44, UI::Palette::Ink, false, {nameWidth, 90},
                                {-width * 0.5f + 300 + nameWidth * 0.5f, 0});
    parts.nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Long names shrink from 44 to 26 at the least, so that they keep clear of the score column.
    parts.nameText->SetResizeTextForBestFit(true);
    parts.nameText->SetResizeTextMinSize(26);
    parts.nameText->SetResizeTextMaxSize(44);
    parts.scoreText =
        UI::UITextLabel::Add(go->GetTransform(), "Score", "0", 50, UI::Palette::Plum, true, {200, 90}, {width * 0.5f - 130, 0});
    parts.scoreText->SetAlignment(engine::TextAnchor::MiddleRight);
    auto* cell = go->AddComponent<UILeaderboardCellItem>();
    cell->Setup(parts);
    return cell;
}

// The type picks the component and decides whether the login widgets exist. The result is returned
// as the base page, already set up but with no rows asked for.
UILeaderboardPage* UILeaderboardPagePrefab::Build(engine::Transform* parent, Type type, engine::Vector2 size,
                                                  engine::Vector2 position, int count) {
    const bool friends = type == Type::FRIENDS || type == Type::FRIENDS_PREVIOUS;
    auto* root = engine::GameObject::CreateUI(friends ? "FriendsPage" : "GlobalPage", parent);
    root->GetRectTransform()->SetSizeDelta(size);
    root->GetRectTransform()->SetAnchoredPosition(position);
    auto* canvas = root->AddComponent<engine::Canvas>();

    // The reset pill slides down into its strip while a reset time is known.
    auto* strip = engine::GameObject::CreateUI("TimerStrip", root->GetTransform());
    strip->GetRectTransform()->SetSizeDelta({640, 100});
    // Puts the strip in the top 100 units of the page: at a height of 1600 its centre is at 750
    // and it covers 700 to 800.
    strip->GetRectTransform()->SetAnchoredPosition({0, size.y * 0.5f - 50});
    // The image is fully transparent and is there to give the mask its rectangle.
    strip->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
    strip->AddComponent<engine::Mask>();
    engine::Image* pill =
        UI::UIShape::Add(strip->GetTransform(), "Pill", {640, 92}, UI::Palette::Plum, Shape::RoundedRectangle, 46, {0, 110});
    UI::UITextLabel::Add(pill->GetTransform(), "Caption", Term("Leaderboard_ResetIn"), 34, UI::Palette::Cream, false, {330, 80},
               {-140, 0});
    engine::Text* time = UI::UITextLabel::Add(pill->GetTransform(), "Time", "", 46, engine::Color::White(), true, {280, 80}, {160, 0});
    auto* timer = time->GetGameObject()->AddComponent<UI::UITimerText>();
    timer->SetTextComponent(time);
    // Only the text component is disabled here, so the object carrying the timer stays active. The
    // days text sits at the same spot and is switched off as a whole object.
    time->SetEnabled(false);
    engine::Text* days = UI::UITextLabel::Add(pill->GetTransform(), "Days", "", 46, engine::Color::White(), true, {280, 80}, {160, 0});
    days->GetGameObject()->SetActive(false);

    // The list: rows laid out from the viewport's centre; the player panel shares that frame.
    const engine::Vector2 frameSize{size.x, size.y - 130};
    auto* frame = engine::GameObject::CreateUI("Frame", root->GetTransform());
    // The frame is 130 shorter than the page and moved down by half of that, so its bottom edge
    // meets the page's. At a height of 1600 it runs from -800 to 670, which leaves 30 below the
    // timer strip.
    frame->GetRectTransform()->SetSizeDelta(frameSize);
    frame->GetRectTransform()->SetAnchoredPosition({0, -65});
    auto* frameGroup = frame->AddComponent<engine::CanvasGroup>();
    engine::Image* viewportImage =
        UI::UIShape::Add(frame->GetTransform(), "Viewport", frameSize, UI::Palette::Darker(UI::Palette::Cream, 0.93f),
                    Shape::RoundedRectangle, 40);
    // The viewport catches touches itself, so a drag can also begin in the gaps between rows.
    viewportImage->SetRaycastTarget(true);
    engine::GameObject* viewport = viewportImage->GetGameObject();
    viewport->AddComponent<engine::Mask>();
    auto* content = engine::GameObject::CreateUI("Content", viewport->GetTransform());
    engine::RectTransform* contentRect = content->GetRectTransform();
    // Anchors and pivot all sit at the top centre, so a change of height extends the content
    // downwards and its top edge stays in place.
    contentRect->SetAnchorMin({0.5f, 1});
    contentRect->SetAnchorMax({0.5f, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({frameSize.x, 0});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    auto* list = viewport->AddComponent<UILeaderboardScrollView>();
    list->Setup({.cellSize = CellHeight, .scrollRect = scroll, .viewport = viewport->GetRectTransform(), .content = contentRect});
    // Leaves a margin of 20 on each side, equal to the padding above and below the rows.
    const float cellWidth = frameSize.x - 40;
    // The width is captured by value because the list may call this after Build has returned.
    list->SetCellTemplate([cellWidth](engine::Transform* cellParent) { return BuildCell(cellParent, cellWidth); });
    list->SetPaddingTop(20);
    list->SetPaddingBottom(20);
    list->SetSpacing(CellSpacing);

    engine::Text* empty =
        UI::UITextLabel::Add(frame->GetTransform(), "Empty", Term("Leaderboard_Empty"), 44,
                   UI::Palette::Darker(UI::Palette::Ink, 1.3f), false, {frameSize.x - 120, 300}, {0, 0});
    empty->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Hidden from the start, so the notice does not show before the first answer; ShowEmpty
    // switches it from then on.
    empty->GetGameObject()->SetActive(false);

    // The panel is a child of the frame and not of the viewport, so the list's mask does not cut
    // it and scrolling the content does not carry it along. Being created after the viewport, it
    // is drawn over the rows.
    auto* panelObject = engine::GameObject::CreateUI("PlayerPanel", frame->GetTransform());
    panelObject->GetRectTransform()->SetSizeDelta({cellWidth + 16, CellHeight + 16});
    // The rim added to this cell is 16 larger each way, so 8 show on every side, and its corner
    // radius of 52 is the card's 44 plus the same 8. Sibling index 0 moves it behind the card;
    // left last, it would cover the row.
    UILeaderboardCellItem* panelCell = BuildCell(panelObject->GetTransform(), cellWidth, true);
    // An orange rim around the pinned row, hidden with it.
    UI::UIShape::Add(panelCell->GetGameObject()->GetTransform(), "Glow", {cellWidth + 16, CellHeight + 16},
                UI::Palette::Orange, Shape::RoundedRectangle, 52)
        ->GetGameObject()
        ->GetTransform()
        ->SetSiblingIndex(0);
    auto* panel = panelObject->AddComponent<UILeaderboardCurrentPlayerPanel>();
    panel->Setup({.rectTransform = panelObject->GetRectTransform(), .cellItem = panelCell});

    // A global page takes the parts it shares with a friends page.
    UILeaderboardFriendsPage::Parts parts;
    parts.gameObject = root;
    parts.canvas = canvas;
    parts.type = type;
    parts.count = count;
    parts.scrollView = list;
    parts.userPanel = panel;
    parts.timerText = timer;
    parts.leftDaysTextObjects = days->GetGameObject();
    parts.leftDaysText = days;
    parts.emptyObject = empty->GetGameObject();
    parts.timerRectTransform = pill->GetGameObject()->GetRectTransform();
    // At 0 the 92 high pill fits inside the 100 high strip. At 110 its lower edge is at 110 - 46 =
    // 64, above the strip's top at 50, so the mask hides it completely. A taller pill or strip
    // needs a new hide position.
    parts.timerShowPosition = {0, 0};
    parts.timerHidePosition = {0, 110};
    if (friends) {
        auto* friendsPage = root->AddComponent<UILeaderboardFriendsPage>();
        // The list's frame and the login card each get a canvas group, because the friends page
        // shows one and hides the other on each reload.
        parts.leaderboardCanvasGroup = frameGroup;
        auto* login = engine::GameObject::CreateUI("SocialLogin", root->GetTransform());
        login->GetRectTransform()->SetSizeDelta({frameSize.x, 520});
        login->GetRectTransform()->SetAnchoredPosition({0, 180});
        parts.facebookCanvasGroup = login->AddComponent<engine::CanvasGroup>();
        UI::UIShape::Add(login->GetTransform(), "Card", {frameSize.x - 40, 500}, engine::Color::White(), Shape::RoundedRectangle, 48);
        UI::UITextLabel::Add(login->GetTransform(), "People", "\xE2\x98\xBA\xE2\x98\xBA\xE2\x98\xBA", 90, UI::Palette::Orange,
                   true, {600, 120}, {0, 150});
        engine::Text* ask = UI::UITextLabel::Add(login->GetTransform(), "Text", Term("Leaderboard_FriendsLogin"), 42,
                                       UI::Palette::Ink, false, {frameSize.x - 140, 160}, {0, 10});
        ask->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        parts.loginButton = W::AddButton(login->GetTransform(), "LoginButton", Term("Settings_Login"),
                                         engine::Color::FromBytes(66, 103, 178), {480, 140}, {0, -160});
        // Created last and as large as the page, so it lies over the list and the login card and
        // takes their touches while active. It starts inactive, and FadeBlocker switches it on.
        auto* blocker = UI::UIShape::Add(root->GetTransform(), "Blocker", size, engine::Color(0.1f, 0.06f, 0.12f, 0.5f),
                                    Shape::RoundedRectangle, 40);
        blocker->SetRaycastTarget(true);
        parts.blockCanvasGroup = blocker->GetGameObject()->AddComponent<engine::CanvasGroup>();
        UI::UITextLabel::Add(blocker->GetTransform(), "Wait", "\xE2\x80\xA6", 120, engine::Color::White(), true, {300, 200}, {0, 0});
        blocker->GetGameObject()->SetActive(false);
        // Setup comes after the last widget, since it copies the pointers out of parts and a part
        // filled in later would not reach the page.
        friendsPage->Setup(parts);
        return friendsPage;
    }
    auto* page = root->AddComponent<UILeaderboardAchievementPage>();
    // Setup takes the base Parts, so the friends fields, null here, are left out.
    page->Setup(parts);
    return page;
}

}  // namespace Vantor::Screens::Leaderboard
