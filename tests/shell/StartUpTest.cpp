// The application controller's start-up, its cloud reconcile and the level launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "ShellWorld.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/UIMessageMiniScreen.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/LocalCloudSaveWrapper.h"
#include "services/RemoteConfigController.h"
#include "shell/AppDataManager.h"
#include "shell/ApplicationController.h"
#include "shell/CrossSceneController.h"
#include "store/SubscriptionsManager.h"

using namespace Vantor;
using Vantor::Analytics::EAnalyticsEvent;
using Vantor::Testing::ShellWorld;

namespace {

// A null level becomes "none", so a missing level fails a comparison with readable text and does
// not crash the test. Otherwise the text is location and level, as in "1_3".
std::string Id(const Words::LevelItemPtr& level) {
    return level ? Words::LevelItemExtensions::LevelIndexString(*level) : "none";
}

// Gives the first occurrence, or the list's size when the action is absent. An absent action
// therefore sorts behind all present ones, and a "less than" with it on the left fails.
std::size_t IndexOf(const std::vector<EGameAction>& actions, EGameAction action) {
    return static_cast<std::size_t>(std::find(actions.begin(), actions.end(), action) - actions.begin());
}

// The record's whole text, byte for byte; a file that does not exist reads as an empty string.
std::string CloudRecord() {
    std::ifstream file(engine::Application::PersistentDataPath() / CloudSaves::LocalCloudSaveWrapper::FileName);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Replaces any record there. The stream is a temporary that closes at the end of the statement, so
// the text is in the file before the next line runs.
void WriteCloudRecord(const std::string& text) {
    std::ofstream(engine::Application::PersistentDataPath() / CloudSaves::LocalCloudSaveWrapper::FileName) << text;
}

}  // namespace

TEST(StartUpTest, AColdStartRunsTheSequenceOnceAndTheOpenGameBookkeepingLast) {
    ShellWorld world;
    world.EnterMenu();
    ApplicationController* controller = ApplicationController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(ApplicationController::IsFirstSession());

    // Build check first (FirstAppLaunch), wallet in the state steps, open-game actions last.
    const auto actions = world.actions->Actions();
    const std::size_t coins = IndexOf(actions, EGameAction::AddCoins);
    const std::size_t open = IndexOf(actions, EGameAction::App_Open);
    // An absent action would have the list's size as its index, so this proves that the wallet's
    // coins were announced at all.
    ASSERT_LT(coins, actions.size());
    EXPECT_LT(coins, open);
    EXPECT_LT(open, IndexOf(actions, EGameAction::OpenGameInNewDay));
    EXPECT_LT(IndexOf(actions, EGameAction::OpenGameInNewDay), IndexOf(actions, EGameAction::OpenGameInDiffDay));
    EXPECT_LT(IndexOf(actions, EGameAction::OpenGameInDiffDay), IndexOf(actions, EGameAction::App_Start));
    ASSERT_NE(world.analytics->Last(EAnalyticsEvent::FirstAppLaunch), nullptr);
    ASSERT_NE(world.analytics->Last(EAnalyticsEvent::AppLaunchInDay), nullptr);
    // Compares pointers and not times: it relies on the recorder keeping its calls in one array in
    // the order they came.
    EXPECT_LT(world.analytics->Last(EAnalyticsEvent::FirstAppLaunch), world.analytics->Last(EAnalyticsEvent::AppLaunchInDay));

    EXPECT_EQ(ApplicationController::CurrentLevelsManager(), ApplicationController::SimpleLevelsManager());
    EXPECT_EQ(Id(ApplicationController::CurrentLevel()), "1_1");
    // The wallet of a fresh installation; the other start-up tests build on the same 200.
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 200);
    EXPECT_TRUE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::install_time));
    EXPECT_EQ(AppDataManager::BuildVersions(), std::vector<std::string>{engine::Application::Version()});
    // The remote values' loaded event goes out now, or when they arrive.
    if (RemoteConfigs::RemoteConfigController::IsRemoteLoaded()) {
        // Which branch runs depends on whether the values have arrived by now. Either the event is
        // already recorded, or the flag that sends it on arrival must be set.
        EXPECT_NE(world.analytics->Last(EAnalyticsEvent::FirebaseRemoteConfigLoaded), nullptr);
    } else {
        EXPECT_TRUE(RemoteConfigs::RemoteConfigController::SendLoadedEventOnLoad());
    }
    // No cloud record yet: the local first level is written to the cloud.
    EXPECT_NE(CloudRecord().find("\"level_uid\":1"), std::string::npos);

    // Entering the menu again meets a copy of the controller, which removes itself; the live one
    // runs nothing again.
    world.actions->Clear();
    // The actions were cleared just before, so the counts below belong to this second entry alone.
    world.EnterMenu();
    EXPECT_EQ(ApplicationController::Instance(), controller);
    EXPECT_EQ(world.actions->Count(EGameAction::App_Open), 0);
    EXPECT_EQ(world.actions->Count(EGameAction::AddCoins), 0);
    // Unlike the opening actions, this one belongs to each entry into the menu, so it is sent
    // again although the controller did not start anew.
    EXPECT_EQ(world.actions->Count(EGameAction::App_Start), 1);
}

// Only a real answer of the cloud is reconciled: a record that cannot be read is left as it is.
TEST(StartUpTest, TheCloudLevelOpensTheLevelsUpToItOnlyWhenItIsKnownAndAhead) {
    // `record` is the raw text in the cloud before the start, `expectedUid` the first level open
    // after it, and `recordKept` tells whether that text must come through unchanged.
    struct Case {
        const char* record;
        int expectedUid;
        bool recordKept;
    };
    // A 5 counts as a number or as text. 99999 is no known level and 1 is not ahead, so neither
    // opens anything. 0 is a readable answer behind the local level and is overwritten with 1. The
    // word, the fraction and the text that is no JSON give no level number, so they change nothing
    // on either side.
    for (const Case& c : {Case{R"({"level_uid":5})", 5, true}, Case{R"({"level_uid":"5"})", 5, true},
                          Case{R"({"level_uid":99999})", 1, true}, Case{R"({"level_uid":1})", 1, true},
                          Case{R"({"level_uid":0})", 1, false}, Case{R"({"level_uid":"twelve"})", 1, true},
                          Case{R"({"level_uid":1.5})", 1, true}, Case{"not a record", 1, true}}) {
        SCOPED_TRACE(c.record);
        // A world for each case, so levels opened by one record do not count for the next.
        ShellWorld world;
        // Has to precede the menu, since the start made there is what reads the record.
        WriteCloudRecord(c.record);
        world.EnterMenu();
        const auto first = ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->LevelUID, c.expectedUid);
        if (c.recordKept)
            EXPECT_EQ(CloudRecord(), c.record);
        else
            EXPECT_EQ(CloudRecord(), R"({"level_uid":1})");
        if (c.expectedUid == 5) {
            // Saved as the current level, and every level before it is completed.
            EXPECT_EQ(Id(ApplicationController::CurrentLevel()), Id(first));
            // Level 4 is the last one before the cloud's level 5, so its state shows that the
            // opening reached right up to it.
            EXPECT_TRUE(ApplicationController::SimpleLevelsManager()->GetLevelItem(4)->IsCompleted());
        }
    }
}

TEST(StartUpTest, ALaunchSkipsLevelsThatCannotBePlayedWithTheirRewardAndIsAnnouncedEvenWhenRefused) {
    ShellWorld world;
    world.EnterMenu();
    auto* manager = ApplicationController::SimpleLevelsManager();
    std::vector<std::string> launched;
    // Collects the announcements in order, so the test can tell a launch that was announced from
    // one that really became current.
    ApplicationController::onLoadLevel.Add([&](const Words::LevelItemPtr& level) { launched.push_back(Id(level)); });

    // A playable level grants nothing and changes no state.
    const int coins = ApplicationController::PlayerDataManager().CoinsCount();
    ApplicationController::OpenGameScreen(manager->GetLevelItem("1_1"));
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), coins);
    EXPECT_EQ(Id(CrossSceneController::LevelItem()), "1_1");
    // No frame has run since the launch, so the switch is still under way; the refusal below
    // depends on that.
    EXPECT_TRUE(ScenesController::IsLoading());

    // Refused while the first switch runs: announced, but not made current.
    ApplicationController::OpenGameScreen(manager->GetLevelItem("1_3"));
    EXPECT_EQ(launched, (std::vector<std::string>{"1_1", "1_3"}));
    // The level handed to the next scene is still the first one, although the second was
    // announced.
    EXPECT_EQ(Id(CrossSceneController::LevelItem()), "1_1");
    // The switch must end here, or the next launch would be refused as well.
    world.FinishSwitch();
    EXPECT_EQ(world.ActiveScene(), GameConstants::Scene_GamePlay);

    // An empty level in the middle of a location completes with its coins; the next one opens.
    const auto broken = manager->GetLevelItem("1_2");
    // A level without words is what the launch treats as unplayable.
    broken->Words.clear();
    ApplicationController::OpenGameScreen(broken);
    EXPECT_TRUE(broken->IsCompleted());
    // The sum starts from the coins before the first launch, so it also shows that neither the
    // playable level nor the refused one paid anything.
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), coins + broken->Gold);
    EXPECT_EQ(world.actions->Count(EGameAction::Level_Rewarded), 1);
    // The last announcement names the level that is opened, not the empty one that was asked for.
    EXPECT_EQ(launched.back(), "1_3");
    EXPECT_EQ(Id(CrossSceneController::LevelItem()), "1_3");
    world.FinishSwitch();
}

TEST(StartUpTest, TheGameGoesFromTheLoadingSceneThroughEverySceneAndBackKeepingOneController) {
    ShellWorld world;
    engine::SceneManager::LoadScene(GameConstants::Scene_Loading);
    // Long enough for the loading scene to finish its work and hand over to the menu by itself.
    world.Advance(3.5);
    ASSERT_EQ(world.ActiveScene(), GameConstants::Scene_Menu);
    ApplicationController* controller = ApplicationController::Instance();
    ASSERT_NE(controller, nullptr);

    // Runs one switch to its end, then checks both the scene reached and that the controller is
    // still the same object, so a second controller would be noticed at the very step that made
    // it.
    const auto go = [&](void (*load)(bool), std::string_view scene) {
        load(true);
        world.FinishSwitch();
        EXPECT_EQ(world.ActiveScene(), scene);
        EXPECT_EQ(ApplicationController::Instance(), controller);
    };
    go(&ScenesController::LoadMap, GameConstants::Scene_Map);
    go(&ScenesController::LoadMenu, GameConstants::Scene_Menu);
    // The game scene is entered through a level launch, which does not have the signature the
    // helper takes, so its steps are written out.
    ApplicationController::OpenGameScreen(ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem());
    world.FinishSwitch();
    EXPECT_EQ(world.ActiveScene(), GameConstants::Scene_GamePlay);
    go(&ScenesController::LoadMenu, GameConstants::Scene_Menu);
    // One for each arrival in the menu: from the loading scene, from the map and from the game.
    EXPECT_EQ(world.actions->Count(EGameAction::App_Start), 3);
}

TEST(StartUpTest, AnEmptyLastLevelCompletesItsLocationOnceAndTheNextStartGoesOn) {
    ShellWorld world;
    world.EnterMenu();
    auto* manager = ApplicationController::SimpleLevelsManager();
    const auto location = manager->GetLocation(1);
    ASSERT_TRUE(location);
    // Opens the location up to its last level: with 5 levels, 1_5 would be the current one and 1_1
    // to 1_4 completed.
    manager->OpenLevels(1, location->LevelsCount(), true);
    const auto empty = location->GetLastLevelItem();
    empty->Words.clear();
    // Read from the preferences and not from the wallet in memory, because the second half of the
    // test is about what was saved.
    const int coins = PlayerPrefsManager::GetInt(EPlayerPrefsKey::coins);
    ApplicationController::OpenGameScreen(empty);
    // With no level left in the first location, the launch moves on to the first level of the
    // next.
    EXPECT_EQ(Id(CrossSceneController::LevelItem()), "2_1");
    world.FinishSwitch();

    // The next start reads only what was saved, and goes on after the empty level.
    engine::PlayerPrefs::ReplaceAll(world.Prefs().Committed());
    // Loads the manager's states again from the committed preferences, which is how the test plays
    // the next start without a new world.
    manager->Initialize(false, nullptr);
    EXPECT_EQ(location->LocationState(), Words::ELevelState::Completed);
    EXPECT_TRUE(empty->IsCompleted());
    // Had the completion not been committed, the reload would offer the empty level again.
    EXPECT_EQ(Id(manager->GetFirstAvailableLevelItem()), "2_1");
    ApplicationController::OpenGameScreen(manager->GetFirstAvailableLevelItem());
    world.FinishSwitch();
    // Two launches and a reload lie in between, yet the saved sum has grown by the level's Gold
    // just once.
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::coins), coins + empty->Gold) << "its coins are paid once";
}

TEST(StartUpTest, ALaunchWithNoPlayableLevelLeftOpensTheMenu) {
    ShellWorld world;
    world.EnterMenu();
    // The test leaves the menu first; otherwise finding the menu active at the end would prove
    // nothing.
    ScenesController::LoadMap(true);
    world.FinishSwitch();
    ASSERT_EQ(world.ActiveScene(), GameConstants::Scene_Map);
    auto* manager = ApplicationController::SimpleLevelsManager();
    const auto last = manager->GetLastGameLevelItem();
    // Makes the game's very last level the current one, so that nothing comes after it.
    manager->OpenLevels(last->LocationIndex, last->LevelIndex, true);
    // Now the only level left cannot be played either, and the launch has to end in the menu.
    last->Words.clear();
    ApplicationController::OpenGameScreen(last);
    world.FinishSwitch();
    EXPECT_EQ(world.ActiveScene(), GameConstants::Scene_Menu);
    EXPECT_TRUE(last->IsCompleted());
}

// The weekly plan pays 50 coins a day: at the start, and at a resume on a later day.
TEST(StartUpTest, AnActivePlansDailyCoinsArriveAtTheStartAndOnTheNextDayOnce) {
    ShellWorld world;
    // Added before the menu is entered, because the start itself pays the first day. The plan
    // outlasts the 15 hours the clock moves below.
    SubscriptionsManager::AddActiveSubscription("com.vantor.pellow.subscription_weekly_1",
                                                engine::Clock::UtcNow().AddDays(7));
    world.EnterMenu();
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 200 + 50);
    // The hours add up, so the checks fall 2, 14 and 15 hours after the start: same day, next day,
    // same next day. For that the clock must begin at 10:00 or later and before 22:00.
    for (const auto& [hours, coins] : std::vector<std::pair<double, int>>{{2, 250}, {12, 300}, {1, 300}}) {
        world.GetClock().SetLocalNow(engine::Clock::Now().AddHours(hours));
        // A pause and its end stand for the player leaving and coming back; the new day is noticed
        // on the return.
        engine::Engine::SendApplicationPause(true);
        engine::Engine::SendApplicationPause(false);
        world.Step();
        EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), coins) << hours;
    }
}

// A store that cannot be written: the game plays on from what it read and says so once, on screen.
TEST(StartUpTest, ProgressThatCannotBeSavedIsToldOnceAndThePlayGoesOn) {
    ShellWorld world;
    // Set before the start, so even the first save of the session meets a store that refuses it.
    world.Prefs().SetWritable(false);
    world.EnterMenu();
    world.Advance(2);
    auto* toast = UI::UIMessageMiniScreen::Instance();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->MessageText(), nullptr);
    EXPECT_EQ(toast->MessageText()->GetText(), LocalizationManager::GetLocalization("Message_SaveUnavailable"));
    // A lookup that just gave back its key would pass the check above, so this one proves there is
    // a real text.
    EXPECT_NE(toast->MessageText()->GetText(), "Message_SaveUnavailable");
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 200);  // in play, not on disk
    // No commit went through, so the coins above live in memory only.
    EXPECT_EQ(world.Prefs().CommitCount(), 0);
    EXPECT_FALSE(world.HasLog(engine::LogType::Error, "could not be written"));

    // A language change restarts the controller: not told again.
    world.ClearLogs();
    LocalizationManager::SetLanguage(ELanguage::Russian, true, true);
    world.FinishSwitch();
    world.Advance(2);
    EXPECT_FALSE(world.HasLog("the saved data cannot be written"));
    // Still 200: the restart neither lost the coins held in memory nor granted the first ones
    // again.
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 200);
    EXPECT_EQ(world.Prefs().CommitCount(), 0);
}
