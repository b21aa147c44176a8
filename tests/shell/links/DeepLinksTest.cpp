// Deep links: the bonus link's rewards and values, ignored kinds, links that need a value, open-
// location links, start-up delivery and unlogged developer links.
#include <gtest/gtest.h>

#include <string>

#include "devtools/DebugLogger.h"
#include "engine/platform/Application.h"
#include "devtools/DevUI.h"
#include "foundation/PlayerPrefsManager.h"
#include "engine/ui/Button.h"
#include "foundation/BuildSettings.h"
#include "meta/BalanceConfigs.h"
#include "meta/UIChestOpenScreen.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "puzzle/LocationsContainer.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/FirebaseController.h"
#include "services/FirebaseDynamicLinksController.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"
#include "shell/ShellWorld.h"
#include "shell/links/DynamicLinksController.h"

using namespace Vantor;
using Firebase::FirebaseDynamicLinksController;

namespace {

// Puts each test in the menu with the link listener in place. The start has to come first, since
// the links act on the wallet, levels and popups it sets up. Had the second Initialize added a
// listener, a single campaign link would be counted twice.
class DeepLinksTest : public ::testing::Test {
protected:
    DeepLinksTest() {
        world.EnterMenu();
        DynamicLinksController::Initialize();
        DynamicLinksController::Initialize();  // still one listener
    }
    // Hands the query over as if the backend had just delivered it, without going through the
    // start arguments.
    static void Link(const std::string& query) { FirebaseDynamicLinksController::OnReceiveDynamicLink(query); }
    // Counts the popups enabled since the world began, not those open now, so a closed one still
    // counts.
    int Popups() const { return world.actions->Count(EGameAction::Popup_Enable); }
    static int Coins() { return ApplicationController::PlayerDataManager().CoinsCount(); }
    // The mark is kept for each link value separately, so using one up leaves the others open.
    static bool Used(const std::string& value) {
        return PlayerPrefsManager::GetBool(EPlayerPrefsKey::dynamicLink, value, false, false);
    }
    void CloseChest() {
        UIChestOpenScreen::Instance()->Hide(false, true);
        world.Advance(1);
    }
    // Counts the campaign events among all recorded calls; each match adds one.
    int Campaigns() const {
        int n = 0;
        for (const auto& call : world.analytics->calls) n += call.eventId == Analytics::EAnalyticsEvent::Campaign;
        return n;
    }

    Testing::ShellWorld world;
};

}  // namespace

TEST_F(DeepLinksTest, ABonusLinkGrantsALinkRewardOnceAndUsesItsValueUpAtTheClaim) {
    const int coins = Coins();
    Link("type=1&value=bonus_link_chest&text=hi");  // the kind by its number
    // The popup does not appear within the call, so frames must run before it is looked for.
    world.Step(2);
    UIChestOpenScreen* popup = UIChestOpenScreen::Instance();
    EXPECT_EQ(popup->Reason(), ERewardsReason::APP_BONUS_CHEST);
    EXPECT_EQ(Popups(), 1);
    EXPECT_FALSE(Used("bonus_link_chest"));  // shown, not granted yet
    Link("type=BONUS&value=bonus_link_chest");
    world.Step(2);
    EXPECT_EQ(Popups(), 1);  // the same value waits for this claim
    // The claim button takes taps only after a while. The wait is bounded at 120 frames, so a
    // button that never wakes fails the test and does not hang it.
    for (int i = 0; i < 120 && !popup->_claimButton->Interactable(); ++i) world.Step();
    world.Tap(popup->_claimButton->GetGameObject());
    // Only the claim pays: the second link with the same value, sent while the popup was open,
    // adds nothing.
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_TRUE(Used("bonus_link_chest"));
    // Gives the claimed popup time to finish, so the repeated link is refused for its used value
    // and not because a popup is in the way.
    world.Advance(3);
    Link("type=BONUS&value=bonus_link_chest");
    world.Step(2);
    EXPECT_EQ(Popups(), 1);  // that value was answered
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(DeepLinksTest, ABonusLinkRefusesPoolsNotMeantForLinksAndNeverUsesUpAValueWithoutARow) {
    // A copy is changed and set back as a whole; without SetBalance the extra entry would not
    // reach the game.
    BalanceModel balance = BalanceConfigs::Instance()->Balance();
    balance.LinkRewards.push_back("gone_chest");  // listed for links, but no row
    BalanceConfigs::Instance()->SetBalance(balance);
    // The first three fail at the list of link rewards, even where the tables have an active row.
    // The last is on that list and gets one step further, to the missing row, so its log differs.
    const struct {
        const char* value;
        const char* log;
    } cases[] = {
        {"leaderboard_place_1", "OnReceiveReward -> refused: not a link reward"},  // an active row of the tables
        {"daily_chest_1", "OnReceiveReward -> refused: not a link reward"},
        {"no_such_chest", "OnReceiveReward -> refused: not a link reward"},
        {"gone_chest", "OnReceiveReward -> no active reward row"},
    };
    const int coins = Coins();
    for (const auto& c : cases) {
        // Cleared for each case, as the first three expect the same text and could match an
        // earlier line.
        world.ClearLogs();
        Link(std::string("type=BONUS&value=") + c.value);
        world.Step(2);
        EXPECT_EQ(Popups(), 0) << c.value;
        // A refused value stays unused, so the same link can still pay later if its row appears.
        EXPECT_FALSE(Used(c.value)) << c.value;
        EXPECT_TRUE(world.HasLog(c.log)) << c.value;
    }
    EXPECT_EQ(Coins(), coins);
}

TEST_F(DeepLinksTest, KindsThatAreNotMembersAreIgnored) {
    // Names must match exactly, so lower case or a trailing space fails. "0" and "NONE" name no
    // kind to act on, and 99 lies outside the known numbers.
    for (const char* type : {"bonus", "0", "NONE", "99", "", "BONUS "}) {
        Link(std::string("type=") + type + "&value=bonus_link_chest");
        world.Step(2);
        EXPECT_EQ(Popups(), 0) << type;
    }
    // The same reward with no type at all: the value alone does not make it a bonus link.
    Link("value=bonus_link_chest");
    world.Step(2);
    EXPECT_EQ(Popups(), 0);
}

TEST_F(DeepLinksTest, CampaignAndBalanceLinksNeedAValue) {
    BuildSettings::SetDeveloperBuildForTests(true);  // a levels balance is a developer link
    Link("type=SET_CAMPAIGN");
    Link("type=SET_BALANCE");
    EXPECT_EQ(Campaigns(), 0);
    Link("type=SET_CAMPAIGN&value=Spring_Sale");
    EXPECT_EQ(Campaigns(), 1);
    // A campaign is stored in lower case, while the balance below is turned to upper case, so each
    // is compared in its own form.
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign), "spring_sale");
    Link("type=SET_BALANCE&value=low_coins");
    EXPECT_EQ(ApplicationController::SimpleLevelsManager()->GetLocationsContainer()->CurrentBalance(), "LOW_COINS");
    EXPECT_TRUE(world.HasLog("DynamicLinksController -> OnSetLocationsBalance -> value = LOW_COINS"));
}

TEST_F(DeepLinksTest, AnOpenLocationLinkOpensOnlyALockedLocation) {
    BuildSettings::SetDeveloperBuildForTests(true);
    Words::LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    ASSERT_NE(manager, nullptr);
    const Words::LocationItemPtr first = manager->GetLocation(1);
    const Words::LocationItemPtr second = manager->GetLocation(2);
    ASSERT_TRUE(first && second);
    // The last link can only prove something if the location was locked beforehand.
    ASSERT_EQ(second->LocationState(), Words::ELevelState::Locked);
    const Words::ELevelState firstState = first->LocationState();
    // "1" is already open, "x" and the empty text are no numbers, "2x" must not pass as 2, and
    // there is no location 99.
    for (const char* value : {"1", "x", "2x", "", "99"}) {
        Link(std::string("type=OPEN_LOCATION&value=") + value);
        // A link that acts starts the menu's reload within the call, so no frame is needed to see
        // that nothing happened.
        EXPECT_FALSE(ScenesController::IsLoading()) << value;
    }
    EXPECT_EQ(first->LocationState(), firstState);
    Link("type=OPEN_LOCATION&value=2");
    EXPECT_TRUE(ScenesController::IsLoading());  // the menu reloads
    world.FinishSwitch();
    ASSERT_TRUE(manager->CurrentLevel);
    EXPECT_EQ(manager->CurrentLevel->LocationIndex, 2);
    // A location opened by link starts at its first level.
    EXPECT_EQ(manager->CurrentLevel->LevelIndex, 1);
}

// A link the game is started with waits until the levels exist, then opens its location.
TEST(StartLinksTest, ALinkGivenAtStartActsOnceTheLevelsAreReady) {
    // Built without the fixture, whose constructor enters the menu before a start link could be
    // given.
    Testing::ShellWorld world;
    BuildSettings::SetDeveloperBuildForTests(true);  // opening a location is a developer link
    const char* argv[] = {"pellow", "--link", "pellow://link?type=OPEN_LOCATION&value=2"};
    // The link has to be among the arguments before the backend starts and the menu is entered.
    engine::Application::Init(3, argv);
    // As the loading scene does: the mobile backend is ready before the menu starts the game.
    ApplicationController::InitializeFirebase();
    // Runs at most 600 frames, and the ASSERT after it ends the test if the backend is still not
    // ready.
    for (int frame = 0; frame < 600 && !Firebase::FirebaseController::Initialized(); ++frame) world.Step();
    ASSERT_TRUE(Firebase::FirebaseController::Initialized());
    world.EnterMenu();
    world.FinishSwitch();
    const char* none[] = {"pellow"};
    // The arguments are set through a static call, so they are replaced by a set without a link
    // once the start has used them.
    engine::Application::Init(1, none);
    Words::LevelsManager* manager = ApplicationController::SimpleLevelsManager();
    ASSERT_NE(manager->GetLocation(2), nullptr);
    EXPECT_NE(manager->GetLocation(2)->LocationState(), Words::ELevelState::Locked);
    ASSERT_TRUE(manager->CurrentLevel);
    EXPECT_EQ(manager->CurrentLevel->LocationIndex, 2);
    // The waiting link is removed when it is delivered, so it cannot act a second time.
    EXPECT_TRUE(FirebaseDynamicLinksController::CachedLinks().empty());
}

TEST_F(DeepLinksTest, DeveloperLinksNeverLogTheirValue) {
    BuildSettings::SetDeveloperBuildForTests(true);
    Link("type=DEV&value=not_it");
    EXPECT_FALSE(DevUI::IsActive());
    EXPECT_TRUE(world.HasLog("DynamicLinksController -> OnDevModeHandler -> refused: not the access code"));
    Link("type=DEV&value=LOGS_ENABLE");
    EXPECT_EQ(DebugLogger::LogLevel(), DebugLogger::ELogType::Log);
    EXPECT_EQ(DebugLogger::StackTraceLogType(), DebugLogger::EStackTraceLogType::ScriptOnly);
    // The level is saved as well as applied; the fallback of -1 shows that a value was really
    // written.
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_log_level, -1), static_cast<int>(DebugLogger::ELogType::Log));
    Link("type=DEV&value=logs_write");
    EXPECT_TRUE(DebugLogger::WriteLogFile());
    // Writing to the file is a static setting, so it is switched off again before the test goes
    // on.
    DebugLogger::SetWriteLogFile(false);
    world.ClearLogs();
    Link("type=CLEAR_DATA&value=notTheWord");
    Link("type=CLEAR_DATA&value=abcdefghijklmnopqr");  // of the word's shape
    // Exactly one line for each refusal, so nothing else is logged about either link.
    EXPECT_EQ(world.Logs().size(), 2u);
    EXPECT_TRUE(world.HasLog("DynamicLinksController -> OnClearDataHandler -> refused: not the confirmation word"));
    // The lower-case spelling is searched for too, as a value could be logged after its case was
    // changed.
    for (const char* secret : {"not_it", "notTheWord", "nottheword", "abcdefghijklmnopqr"})
        EXPECT_FALSE(world.HasLog(secret)) << secret;
}
