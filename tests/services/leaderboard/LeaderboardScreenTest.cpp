// The leaderboard window: the week and its days left, the waiting score, tabs, the friends page,
// the pinned panel, badges, avatars and the weekly reward.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Clock.h"
#include "engine/platform/Resources.h"
#include "foundation/TexturesLoader.h"
#include "sdk/web/FakeWebDownloader.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/UIChestOpenScreen.h"
#include "services/UILeaderboardRewardScreen.h"
#include "services/UILeaderboardScreen.h"
#include "services/backend/PlayFabAuthController.h"
#include "services/leaderboard/UILeaderboardFriendsPage.h"
#include "services/leaderboard/UILeaderboardPagePrefab.h"
#include "services/leaderboard/UILeaderboardTopPositionItem.h"
#include "shell/ApplicationController.h"
#include "tests/services/backend/BackendWorld.h"

using namespace Vantor;
using namespace Vantor::Screens::Leaderboard;
using PlayFab::PlayFabAuthController;
using PlayFab::PlayFabController;
using RemoteConfigs::ERemoteConfigKey;
using Testing::BackendWorld;

namespace {

// The statistic name the backend is expected to receive when a weekly score is sent.
const std::string Weekly = "Weekly_Android";

// Shows the single window instance and runs half a second of world time, so the loads that Show
// starts have finished before a test reads the pages. Whatever a test needs the window to see,
// such as remote values, the login, scores or a failing call, has to be set before this.
UILeaderboardScreen* OpenScreen(BackendWorld& world) {
    UILeaderboardScreen* screen = UILeaderboardScreen::Instance();
    screen->Show(true, false);
    world.Advance(0.5);
    return screen;
}

// Searches the cells that exist at the moment, not the page's whole list. A null result can
// therefore mean that the row is scrolled out of view, which the scrolling test relies on.
const UILeaderboardCellItem* CellOf(const UILeaderboardPage& page, const std::string& id) {
    for (const auto* cell : page.ScrollView()->VisibleCells())
        if (cell->ItemId() == id) return cell;
    return nullptr;
}

// Builds rows already in rank order: positions count from 0 and scores fall by one from 1000.
// Rows(60, "row") runs from row0 with 1000 points to row59 with 941, and the prefix plus index is
// the id used to look a cell up.
std::vector<PlayFab::LeaderboardItemData> Rows(int count, const std::string& prefix) {
    std::vector<PlayFab::LeaderboardItemData> rows;
    for (int i = 0; i < count; ++i) {
        PlayFab::LeaderboardItemData row;
        row.PlayFabId = prefix + std::to_string(i);
        row.UserName = "Player " + std::to_string(i);
        row.Position = i;
        row.Score = 1000 - i;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// Follows one recorded score through the list, the player's own cell and the pinned panel, which
// must agree with one another.
TEST(LeaderboardScreenTest, TheWindowShowsTheWeekWithThePlayersRowPinnedAndTheDaysLeft) {
    BackendWorld world;
    auto& controller = world.LoggedIn();
    // The score goes in before the window opens, so the first load already contains the player.
    controller.AddLeaderboardScore(700, true);
    UILeaderboardScreen* screen = OpenScreen(world);
    ASSERT_TRUE(screen);
    EXPECT_EQ(UILeaderboardScreen::Instance(), screen);
    EXPECT_EQ(screen->ScreenState(), UI::EScreenState::OPEN);
    UILeaderboardPage& global = *screen->GlobalLeaderboard();
    ASSERT_TRUE(global.IsActive());
    EXPECT_TRUE(global.IsVisible());
    EXPECT_FALSE(screen->FriendsLeaderboard()->IsActive());  // leaderboard_friends is off
    EXPECT_EQ(screen->SelectedTab(), 0);

    // The simulated players and the player, best first.
    const auto& rows = global.Items();
    ASSERT_GE(rows.size(), 9u);
    const std::string me = PlayFabAuthController::PlayFabId();
    int myPlace = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Positions count from 0 and match the index in the list, so a gap or a wrong sort order
        // fails here.
        EXPECT_EQ(rows[i].Position, static_cast<int>(i));
        if (rows[i].PlayFabId == me) myPlace = static_cast<int>(i);
    }
    // This has to stop the test: a place of -1 cast to an unsigned index would read far outside
    // the rows.
    ASSERT_GE(myPlace, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(myPlace)].Score, 700);
    // Found among the rows: the panel shows it with no extra query.
    EXPECT_EQ(world.backend->Count("GetLeaderboardAroundPlayer"), 0);
    ASSERT_TRUE(global.UserPanel()->IsVisible());
    EXPECT_EQ(global.UserPanel()->CellItem()->ScoreText()->GetText(), "700");
    const UILeaderboardCellItem* mine = CellOf(global, me);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->IsMain());
    EXPECT_EQ(mine->Background()->GetColor(), mine->MainColor());
    // Equal heights mean that the panel lies exactly over the player's own cell while that cell is
    // in view.
    EXPECT_EQ(global.UserPanel()->RectTransform()->AnchoredPosition().y,
              mine->GetGameObject()->GetRectTransform()->AnchoredPosition().y);

    // Wednesday noon, the reset on Monday 00:00 UTC: four whole days left, no countdown.
    EXPECT_TRUE(global.TimerActive());
    EXPECT_TRUE(global.LeftDaysTextObjects()->ActiveSelf());
    // From Wednesday 12:00 to Monday 00:00 is 4.5 days, and the text drops the half day.
    EXPECT_EQ(global.LeftDaysText()->GetText(), "4 d");
    EXPECT_FALSE(global.TimerText()->IsActive());
}

// Covers both displays of the remaining time, the countdown within the last day and the day count
// before it, and the reload when one week turns into the next.
TEST(LeaderboardScreenTest, OnTheLastDayACountdownRunsAndAtZeroTheNewWeekIsLoaded) {
    BackendWorld world;
    // Sunday, ten seconds before the weekly reset. The clock moves before the login so that the
    // score of 50 belongs to the week about to end.
    world.GetClock().SetUtcNow(engine::DateTime(2024, 5, 19, 23, 59, 50, 0, engine::DateTimeKind::Utc));
    world.LoggedIn().AddLeaderboardScore(50, true);
    UILeaderboardScreen* screen = OpenScreen(world);
    UILeaderboardPage& global = *screen->GlobalLeaderboard();
    EXPECT_FALSE(global.LeftDaysTextObjects()->ActiveSelf());
    ASSERT_TRUE(global.TimerText()->IsActive());
    const std::string before = global.TimerText()->GetTimeString();
    // Hours and minutes are certain to be zero with under ten seconds left. The seconds depend on
    // how far the world has stepped, so they are left out of the comparison.
    EXPECT_EQ(before.substr(0, 6), "00:00:");
    // Two more seconds change the text but stay short of the reset, which is still over seven
    // seconds away.
    world.Advance(2);
    EXPECT_NE(global.TimerText()->GetTimeString(), before);

    // Jumps to one second past the reset instead of stepping there. The window stays open, so the
    // page has to notice the passed deadline by itself in the next frames.
    world.GetClock().SetUtcNow(engine::DateTime(2024, 5, 20, 0, 0, 1, 0, engine::DateTimeKind::Utc));
    world.Advance(0.5);
    // The reload shows the new week, where the player has not scored yet.
    const std::string me = PlayFabAuthController::PlayFabId();
    for (const auto& row : global.Items()) EXPECT_NE(row.PlayFabId, me);
    // The panel stays filled for a player without a row and shows zero, not last week's 50.
    EXPECT_EQ(global.UserPanel()->CellItem()->ScoreText()->GetText(), "0");
    EXPECT_TRUE(global.LeftDaysTextObjects()->ActiveSelf());
    // The next reset is on 27 May at 00:00, which is 6 days, 23 hours, 59 minutes and 59 seconds
    // away, so six whole days are shown.
    EXPECT_EQ(global.LeftDaysText()->GetText(), "6 d");
}

// A score whose upload failed is held in TempScores. Opening the window must upload it first, or
// the loaded list would lack it.
TEST(LeaderboardScreenTest, TheWaitingScoreIsSentBeforeThePagesLoad) {
    BackendWorld world;
    // The failure is set before the score is added, so that the upload attempt fails and the 15
    // points stay waiting.
    world.backend->failing = {"UpdateStatistics"};
    auto& controller = world.LoggedIn();
    controller.AddLeaderboardScore(15, true);
    // The backend works again before the window opens; otherwise the second attempt would fail as
    // well.
    world.backend->failing.clear();
    ASSERT_EQ(PlayFabController::TempScores(), 15);
    UILeaderboardScreen* screen = OpenScreen(world);
    // Exactly one entry: the failed attempt is not listed, and the waiting score is not sent
    // twice.
    EXPECT_EQ(world.backend->sentStatistics, (std::vector<std::pair<std::string, int>>{{Weekly, 15}}));
    EXPECT_EQ(PlayFabController::TempScores(), 0);
    bool found = false;
    // The row can be there only if the upload came before the query for the list.
    for (const auto& row : screen->GlobalLeaderboard()->Items()) found = found || row.Score == 15;
    EXPECT_TRUE(found);
}

// Nobody logs in here and no remote value is set. Opening the window must then leave both pages
// off and make no backend call.
TEST(LeaderboardScreenTest, WithTheLeaderboardOffNothingLoadsAndTheScoreKeepsWaiting) {
    BackendWorld world;
    // Written directly rather than through AddLeaderboardScore, so the backend's call list is
    // still empty when the window opens.
    PlayFabController::SetTempScores(9);
    UILeaderboardScreen* screen = OpenScreen(world);
    EXPECT_FALSE(screen->GlobalLeaderboard()->IsActive());
    EXPECT_FALSE(screen->FriendsLeaderboard()->IsActive());
    EXPECT_TRUE(world.backend->calls.empty());
    EXPECT_EQ(PlayFabController::TempScores(), 9);
}

// When the loaded rows do not include the player, the panel has to get its data from a separate
// query.
TEST(LeaderboardScreenTest, APlayerBelowTheFirstRowsGetsThePanelFromOneAroundPlayerQuery) {
    BackendWorld world;
    world.LoggedIn().AddLeaderboardScore(12, true);
    UILeaderboardScreen* screen = UILeaderboardScreen::Instance();
    // The limit must be in place before Show, because the load uses it. With three rows and a
    // score of 12, the player falls outside the list.
    screen->GlobalLeaderboard()->SetCount(3);
    screen->Show(true, false);
    world.Advance(0.5);
    UILeaderboardPage& global = *screen->GlobalLeaderboard();
    EXPECT_EQ(global.Items().size(), 3u);
    // One query is enough. The first test expects none when the player is among the loaded rows.
    EXPECT_EQ(world.backend->Count("GetLeaderboardAroundPlayer"), 1);
    ASSERT_TRUE(global.UserPanel()->IsVisible());
    EXPECT_EQ(global.UserPanel()->CellItem()->ScoreText()->GetText(), "12");
    // Out of the list, the panel waits at the lower edge.
    EXPECT_EQ(global.UserPanel()->RectTransform()->AnchoredPosition().y, global.UserPanel()->Limits().x);
}

// Switching tabs changes which page is visible, while both pages remain active.
TEST(LeaderboardScreenTest, TabsSwitchThePagesVisibility) {
    BackendWorld world;
    // The friends page is off without this value, and there would be no second page to switch to.
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_friends, "true");
    world.LoggedIn();
    UILeaderboardScreen* screen = OpenScreen(world);
    ASSERT_TRUE(screen->FriendsLeaderboard()->IsActive());
    // Taps the real button, so the wiring from the button to the tab selection is tested too.
    // Index 1 is the friends page.
    world.Tap(screen->Pages()[1]->Button()->GetGameObject());
    EXPECT_EQ(screen->SelectedTab(), 1);
    EXPECT_FALSE(screen->GlobalLeaderboard()->IsVisible());
    EXPECT_TRUE(screen->FriendsLeaderboard()->IsVisible());
    EXPECT_TRUE(screen->Pages()[1]->IsSelected());
    // There is no tab with index 5. The call must leave the current selection as it was.
    screen->SelectTab(5);
    EXPECT_EQ(screen->SelectedTab(), 1);
}

// Takes the friends page through a cancelled login, a successful one and a repeated reward call.
// The coins may rise once, by the configured 100.
TEST(LeaderboardFriendsPageTest, WithoutASocialLoginThePageAsksForOneAndPaysTheFirstLoginOnce) {
    BackendWorld world;
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_friends, "true");
    BackendWorld::SetRemote(ERemoteConfigKey::coins_for_fb_login, "100");
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    world.social->Initialize(nullptr);
    world.LoggedIn().AddLeaderboardScore(33, true);
    UILeaderboardScreen* screen = OpenScreen(world);
    auto* friends = dynamic_cast<UILeaderboardFriendsPage*>(screen->FriendsLeaderboard());
    ASSERT_TRUE(friends);
    // Two canvas groups share the page, and their alpha values swap: the login request is visible
    // and the list hidden until a social login exists.
    EXPECT_EQ(friends->FacebookCanvasGroup()->Alpha(), 1.0f);
    EXPECT_EQ(friends->LeaderboardCanvasGroup()->Alpha(), 0.0f);
    // The player's global row waits in the panel.
    ASSERT_TRUE(friends->UserPanel()->IsVisible());
    EXPECT_EQ(friends->UserPanel()->CellItem()->ScoreText()->GetText(), "33");

    // First a login that the player cancels: the page must unblock again without a reward or a
    // first-login event.
    world.social->loginAnswer.cancelled = true;
    friends->OnLoginButton();
    // The blocking layer is up as soon as the login starts and is gone within 0.6 seconds of the
    // cancelled answer.
    EXPECT_TRUE(friends->BlockCanvasGroup()->GetGameObject()->ActiveSelf());
    world.Advance(0.6);
    EXPECT_FALSE(friends->BlockCanvasGroup()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(analytics.Last(Analytics::EAnalyticsEvent::FbFirstLoginSuccess), nullptr);

    // Read after the cancelled attempt, so the difference below comes from the successful login
    // alone.
    const int coins = ApplicationController::PlayerDataManager().CoinsCount();
    // Replacing the whole answer also clears the cancelled flag from the first attempt.
    world.social->loginAnswer = {};
    world.social->loginAnswer.token = sdk::social::AccessToken{"tok", {"public_profile", "email", "user_friends"}};
    friends->OnLoginButton();
    // No world time passes between the button and this check, so the reward is paid within the
    // login answer itself.
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), coins + 100);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::fb_login_once));
    EXPECT_NE(analytics.Last(Analytics::EAnalyticsEvent::FbFirstLoginSuccess), nullptr);
    // The social login made the backend log in again, which reloaded the page with its list.
    EXPECT_EQ(friends->LeaderboardCanvasGroup()->Alpha(), 1.0f);
    // The friends list is down to a single row here, and it must be loaded without the window
    // being reopened.
    ASSERT_EQ(friends->Items().size(), 1u);
    world.Advance(3);
    EXPECT_FALSE(friends->BlockCanvasGroup()->GetGameObject()->ActiveSelf());
    // The first login is already recorded under fb_login_once, so another call must leave the
    // coins at plus 100.
    friends->AddFacebookLoginReward(false);
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), coins + 100);
}

// Tests the list and its panel without the window or the backend. The panel follows the main row
// while it has a cell and otherwise stops at the edge on the side where the row left.
TEST(LeaderboardListTest, ThePanelSitsOnThePlayersCellAndSticksToTheNearerEdgeWhenItScrollsAway) {
    BackendWorld world;
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    UILeaderboardPage* page =
        UILeaderboardPagePrefab::Build(canvas->GetTransform(), UILeaderboardPage::ELeaderboardType::GLOBAL, {940, 1130}, {0, 0});
    UILeaderboardScrollView& list = *page->ScrollView();
    UILeaderboardCurrentPlayerPanel& panel = *page->UserPanel();
    // The limits below are worked out from this height, so a change to the page layout should fail
    // here first.
    ASSERT_FLOAT_EQ(list.ViewportSize(), 1000);
    panel.Initialize(&list);
    // Heights are measured from the middle of the viewport, so each edge is at 500. A quarter of
    // the panel's height is taken off: a panel 120 high would stop at 470 and -470.
    const float half = 500 - panel.RectTransform()->GetRect().height * 0.25f;
    EXPECT_FLOAT_EQ(panel.Limits().x, -half);
    EXPECT_FLOAT_EQ(panel.Limits().y, half);
    // With no rows loaded the panel rests at the lower limit.
    EXPECT_FLOAT_EQ(panel.RectTransform()->AnchoredPosition().y, -half);

    // The main row is named before the data arrives, so that UpdateData can place the panel on it
    // straight away.
    list.SetMainItemId("row2");
    list.UpdateData(Rows(60, "row"));
    // Only the rows in view have cells.
    EXPECT_LT(list.VisibleCells().size(), 10u);
    const UILeaderboardCellItem* mine = CellOf(*page, "row2");
    ASSERT_TRUE(mine);
    EXPECT_FLOAT_EQ(panel.RectTransform()->AnchoredPosition().y, mine->GetGameObject()->GetRectTransform()->AnchoredPosition().y);

    // With row 40 in the middle, row 2 is far above the viewport and loses its cell.
    list.JumpTo(40, UILeaderboardScrollView::Alignment::Middle);
    EXPECT_FALSE(CellOf(*page, "row2"));
    EXPECT_FLOAT_EQ(panel.RectTransform()->AnchoredPosition().y, half);  // it went out at the top
    // Row 0 at the upper edge brings row 2 back into view, and the panel must leave the edge and
    // sit on it again.
    list.JumpTo(0, UILeaderboardScrollView::Alignment::Upper);
    ASSERT_TRUE(CellOf(*page, "row2"));
    EXPECT_FLOAT_EQ(panel.RectTransform()->AnchoredPosition().y,
                    CellOf(*page, "row2")->GetGameObject()->GetRectTransform()->AnchoredPosition().y);
}

// A cell owns several badges and shows the first one in its list that accepts the place. The test
// fixes that choice, the text of each badge and the colouring of the top three.
TEST(LeaderboardListTest, BadgesTakeThePlacesTheyAllowAndTheTopBadgeColoursOnlyThreePlaces) {
    BackendWorld world;
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    UILeaderboardCellItem* cell = UILeaderboardPagePrefab::BuildCell(canvas->GetTransform(), 900);
    cell->GetGameObject()->SetActive(true);
    // The cell's badges: the medal up to place index 2, then the plain one; add a first badge for place 0 only.
    auto* firstOnly = engine::GameObject::CreateUI("First", cell->GetGameObject()->GetTransform());
    auto* first = firstOnly->AddComponent<UILeaderboardPositionItem>();
    // A highest place of 0 means the winner alone. No text part is given, so this badge has no
    // text to compare below.
    first->Setup({.gameObject = firstOnly, .maxPlace = 0});
    // The cast relies on the order in which BuildCell adds the badges: the medal first, the plain
    // one second.
    auto* medal = static_cast<UILeaderboardTopPositionItem*>(cell->PositionItems()[0].Get());
    auto* plain = cell->PositionItems()[1].Get();
    // Setup takes a complete set of parts, so the existing ones are handed back unchanged and only
    // the badge list is new.
    UILeaderboardCellItem::Parts parts;
    parts.avatarImage = cell->AvatarImage();
    parts.defaultAvatarCanvasGroup = cell->DefaultAvatarCanvasGroup();
    parts.nameText = cell->NameText();
    parts.scoreText = cell->ScoreText();
    // The order decides. Place 0 suits all three badges, so the narrowest range must come first or
    // the medal would take it.
    parts.positionItems = {first, medal, plain};
    parts.background = cell->Background();
    cell->Setup(parts);
    struct Case {
        int position;
        int shown;  // badge index
        const char* text;
    };
    // Places count from 0 and are shown plus one: 57 becomes 58 and 9998 becomes 9999. Place 9999
    // would need five digits and is shown as 10k+.
    for (const Case c : {Case{0, 0, ""}, Case{2, 1, "3"}, Case{57, 2, "58"}, Case{9998, 2, "9999"}, Case{9999, 2, "10k+"}}) {
        cell->SetData("p", c.position, "Name", "", 10);
        // Checks every badge, so one left on from the previous case fails as well as a missing
        // one.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cell->PositionItems()[static_cast<std::size_t>(i)]->GetGameObject()->ActiveSelf(), i == c.shown)
                << c.position;
        // The first-place badge is left out of the text check because it was set up without a
        // text.
        const UILeaderboardPositionItem* badge = c.shown == 1 ? medal : c.shown == 2 ? plain : nullptr;
        if (badge) {
            EXPECT_EQ(badge->Text()->GetText(), c.text);
        }
    }
    // Called on the medal directly, past the cell's choice. Place 1 is within the top three and
    // has its gradient on.
    medal->SetPosition(1);
    EXPECT_TRUE(medal->Gradients()[0]._images[0].first->GetGameObject()->ActiveSelf());
    // Place 3 is the fourth, so the image and the gradient that belong to the top places must both
    // go off.
    medal->SetPosition(3);
    EXPECT_FALSE(medal->Images()[0]._images[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(medal->Gradients()[0]._images[0].first->GetGameObject()->ActiveSelf());
    // No avatar address: the placeholder shows and nothing is loaded.
    EXPECT_EQ(cell->DefaultAvatarCanvasGroup()->Alpha(), 1.0f);
    EXPECT_FALSE(cell->AvatarImage()->GetGameObject()->ActiveSelf());
}

// Closing the popup with an unclaimed reward pays it directly, without the chest window. Opening
// and closing it again must pay nothing.
TEST(LeaderboardRewardScreenTest, AClosedWeeksRewardIsGrantedOnceWhenThePopupClosesWithoutAClaim) {
    BackendWorld world;
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_rewards, R"({"100":"leaderboard_place_50","-1":"leaderboard_participant"})");
    auto& controller = world.LoggedIn();
    // Scored in the week that the seven-day jump then closes, which makes it last week's result.
    controller.AddLeaderboardScore(120, true);
    world.AdvanceDays(7);
    // The statistics are loaded again after the jump, because the reward check needs to see that
    // the week has changed.
    controller.LoadCurrentPlayerStats();
    ASSERT_TRUE(controller.CheckRewardForLeaderboard());

    UILeaderboardRewardScreen* popup = UILeaderboardRewardScreen::Instance();
    ASSERT_TRUE(popup);
    EXPECT_EQ(UILeaderboardRewardScreen::Instance(), popup);
    popup->Show(true, false);
    world.Advance(0.5);
    ASSERT_TRUE(popup->CurrentRewardItem());
    // Claim and OK exclude each other: Claim is offered while a reward is open, OK when there is
    // none.
    EXPECT_TRUE(popup->ClaimRewardButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->OkRewardButton()->GetGameObject()->ActiveSelf());
    // Last week's board: the player's 120 among the rows.
    bool mine = false;
    for (const auto& row : popup->LeaderboardScrollView()->Items()) mine = mine || row.Score == 120;
    EXPECT_TRUE(mine);

    const int coins = ApplicationController::PlayerDataManager().CoinsCount();
    popup->OnCloseClick();
    // The amount comes from the reward's contents, so the test asks for an increase and not for a
    // fixed sum.
    EXPECT_GT(ApplicationController::PlayerDataManager().CoinsCount(), coins);
    EXPECT_NE(analytics.Last(Analytics::EAnalyticsEvent::ChestOpening), nullptr);
    // The grant also marks the reward as claimed, and that mark is what makes the next check
    // answer no.
    EXPECT_TRUE(PlayFabController::IsRewardClaimed(1));
    EXPECT_FALSE(controller.CheckRewardForLeaderboard());
    world.Advance(0.5);
    // The half second before this gives a chest window time to open, had one been requested.
    EXPECT_FALSE(UIChestOpenScreen::Instance()->ScreenState() == UI::EScreenState::OPEN);

    // Taken after the first grant, so any second payment shows up as a difference.
    const int after = ApplicationController::PlayerDataManager().CoinsCount();
    popup->Show(true, false);
    world.Advance(0.5);
    EXPECT_FALSE(popup->CurrentRewardItem());
    EXPECT_TRUE(popup->OkRewardButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->ClaimRewardButton()->GetGameObject()->ActiveSelf());
    popup->OnCloseClick();
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), after);
}

// With a claim the chest window makes the grant. The reward stays unclaimed until the chest's own
// button is used, while the popup already offers OK.
TEST(LeaderboardRewardScreenTest, AClaimOpensTheChestAndTheWeekIsMarkedAtTheGrant) {
    BackendWorld world;
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_rewards, R"({"100":"leaderboard_place_50"})");
    auto& controller = world.LoggedIn();
    controller.AddLeaderboardScore(120, true);
    world.AdvanceDays(7);
    controller.LoadCurrentPlayerStats();
    UILeaderboardRewardScreen* popup = UILeaderboardRewardScreen::Instance();
    popup->Show(true, false);
    world.Advance(0.5);
    popup->OnClaimRewardButtonClick();
    world.Advance(0.5);
    EXPECT_FALSE(popup->ClaimRewardButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(popup->OkRewardButton()->GetGameObject()->ActiveSelf());
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    EXPECT_EQ(chest->Reason(), ERewardsReason::GAME_LEADERBOARD_REWARD);
    // The chest is on screen but nothing is granted yet, so the mark must still be missing at this
    // point.
    EXPECT_FALSE(PlayFabController::IsRewardClaimed(1));
    // Gives the opening of the chest time to finish before its claim button is used.
    world.Advance(3);
    chest->OnClaimButtonClick();
    EXPECT_TRUE(PlayFabController::IsRewardClaimed(1));
    // The OK button closes without a second grant.
    const int coins = ApplicationController::PlayerDataManager().CoinsCount();
    popup->OnCloseClick();
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), coins);
}

// Cells are filled again and again, so a cell must not request the same picture twice and must
// give it up when it passes to another player.
TEST(LeaderboardListTest, ACellLoadsItsAvatarOncePerRowAndReleasesItWhenTheRowChanges) {
    BackendWorld world;
    // The test keeps its own share of the downloader, so it can count the requests and answer them
    // later.
    auto downloader = std::make_shared<sdk::web::FakeWebDownloader>();
    TexturesLoader::Instance()->SetDownloader(downloader);
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    UILeaderboardCellItem* cell = UILeaderboardPagePrefab::BuildCell(canvas->GetTransform(), 900);
    cell->GetGameObject()->SetActive(true);
    const std::string url = "https://avatars.example/kira.png";
    cell->SetData("kira", 3, "Kira", url, 120);
    // Place and score differ but id and address are the same, so the first request must serve both
    // calls.
    cell->SetData("kira", 2, "Kira", url, 150);  // the same player keeps the request
    EXPECT_EQ(downloader->calls.size(), 1u);
    EXPECT_EQ(cell->DefaultAvatarCanvasGroup()->Alpha(), 1.0f);
    // The answer has to be a real image that can be decoded, so one from the game's resources
    // stands in for the avatar.
    const auto file = engine::Resources::FindFile("Sprites/LevelsMap/Backgrounds/Hills", {".png"});
    ASSERT_TRUE(file);
    std::ifstream in(*file, std::ios::binary);
    // The whole file is sent as the response body. The request must still be open for the answer
    // to reach the cell.
    ASSERT_TRUE(downloader->Respond(url, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
    // The picture does not have to be there at once; it gets three frames to reach the cell.
    world.Step(3);
    EXPECT_TRUE(cell->AvatarImage()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(cell->AvatarImage()->GetTexture());
    EXPECT_EQ(cell->DefaultAvatarCanvasGroup()->Alpha(), 0.0f);
    ASSERT_EQ(TexturesLoader::Instance()->LoadedTextures().count(url), 1u);
    // Links counts the users of a texture. It is 1 although SetData ran twice, so a single release
    // is enough to free it.
    EXPECT_EQ(TexturesLoader::Instance()->LoadedTextures().at(url).Links, 1);

    cell->SetData("olga", 4, "Olga", "", 90);  // another player: the picture goes back
    EXPECT_FALSE(cell->AvatarImage()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cell->DefaultAvatarCanvasGroup()->Alpha(), 1.0f);
    const auto& loaded = TexturesLoader::Instance()->LoadedTextures();
    // The loader may drop the entry or keep it without users. Either way the cell no longer holds
    // the picture.
    EXPECT_TRUE(loaded.count(url) == 0 || loaded.at(url).Links == 0);
}
