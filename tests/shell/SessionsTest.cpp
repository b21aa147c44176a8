// Build versions, the open-game bookkeeping, pause and resume, and data clearing.
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/SimpleLevelsManager.h"
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "sdk/share/FakeShareSheet.h"
#include "sdk/share/ShareService.h"
#include "shell/AppDataManager.h"
#include "shell/ApplicationController.h"

using namespace Vantor;
using Vantor::Analytics::EAnalyticsEvent;
using Vantor::Testing::ShellWorld;

namespace {
// Checks what the application controller does at start-up, on pause and resume and when data is
// cleared. Most tests put values into the player prefs, call one step of the controller and read
// back the recorded actions, analytics events and stored keys. LocalAt gives a local time in May
// 2024, so days 14, 15 and 16 are yesterday, today and tomorrow for the world's clock. The tests
// with a table build a new world for each case, so that no case starts from another's prefs. After
// a clearing a frame is stepped before the controller counts as gone and the menu is entered
// again.
engine::DateTime LocalAt(int day, int hour) { return engine::DateTime(2024, 5, day, hour, 0, 0, 0, engine::DateTimeKind::Local); }
}  // namespace

// The world's clock stands on 2024-05-15 12:00 local.
TEST(SessionsTest, TheOpenGameActionsFollowTheLocalCalendarDays) {
    // newDay asks whether today is later than the stored day, diffDay whether it is a different
    // day at all. Against the 15th, a stored 14 gives both, 15 gives neither and 16 gives only
    // diffDay; with nothing stored both hold.
    struct Case {
        const char* name;
        int lastOpenDay;  // 0: never opened
        bool newDay;
        bool diffDay;
    };
    for (const Case& c : {Case{"fresh installation", 0, true, true}, Case{"again on the same day", 15, false, false},
                          Case{"the next day", 14, true, true}, Case{"clock moved back a day", 16, false, true}}) {
        SCOPED_TRACE(c.name);
        ShellWorld world;
        if (c.lastOpenDay) {
            // Both keys are set to the same moment, so a case describes one consistent earlier
            // opening at 08:00 on its day.
            PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_open_game_time, LocalAt(c.lastOpenDay, 8));
            PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_open_game_date, LocalAt(c.lastOpenDay, 8));
        }
        ApplicationController::LogOpenGame();
        EXPECT_EQ(world.actions->Count(EGameAction::App_Open), 1);
        EXPECT_EQ(world.actions->Count(EGameAction::OpenGameInNewDay), c.newDay ? 1 : 0);
        EXPECT_EQ(world.actions->Count(EGameAction::OpenGameInDiffDay), c.diffDay ? 1 : 0);
        // The launch event follows diffDay and not newDay; the case with the clock moved back is
        // the one that tells them apart.
        EXPECT_EQ(world.analytics->Last(EAnalyticsEvent::AppLaunchInDay) != nullptr, c.diffDay);

        // A second opening that day changes nothing more.
        world.actions->Clear();
        ApplicationController::LogOpenGame();
        // Comparing the whole list rules out any extra action. It also proves that the first call
        // stored today's date in every case: a stored 16 must have become 15, or the day would
        // differ again here.
        EXPECT_EQ(world.actions->Actions(), std::vector<EGameAction>{EGameAction::App_Open});
    }
}

TEST(SessionsTest, TheBuildVersionHistoryTellsTheFirstSessionAndRecordsEachVersionOnce) {
    const std::string current = engine::Application::Version();
    struct Case {
        const char* name;
        const char* storedList;  // nullptr: absent
        const char* storedVersion;
        bool firstSession;
        std::vector<std::string> list;
    };
    // A stored list, even one that cannot be parsed, rules out a first session. The update case
    // extends ["0.9"] by the running version, while a broken list starts over with the running
    // version alone; the old 0.8 held in buildVersion is not added to it.
    for (const Case& c : {Case{"fresh", nullptr, nullptr, true, {current}},
                          Case{"update", R"(["0.9"])", nullptr, false, {"0.9", current}},
                          // buildVersion itself names the running version: nothing to add.
                          Case{"same version", nullptr, "", false, {}},
                          // A list that cannot be read was written by an earlier session.
                          Case{"unreadable list", "{oops", nullptr, false, {current}},
                          Case{"list of another kind", R"({"v":1})", nullptr, false, {current}},
                          Case{"unreadable list with an old version", "{oops", "0.8", false, {current}},
                          Case{"unreadable list of this version", "{oops", "", false, {current}}}) {
        SCOPED_TRACE(c.name);
        ShellWorld world;
        // A fixed moment in the past, so an install time written anew by the check would differ
        // and be noticed below.
        const engine::DateTime installed(2024, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc);
        if (c.storedList) {
            PlayerPrefsManager::SetString(EPlayerPrefsKey::build_versions, c.storedList);
            PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::install_time, installed);
        }
        if (c.storedVersion) {
            // The running version is known only at run time, so a case that gives no text of its
            // own gets it here.
            PlayerPrefsManager::SetString(EPlayerPrefsKey::buildVersion, *c.storedVersion ? c.storedVersion : current);
        }
        ApplicationController::CheckUpdateBuild();
        EXPECT_EQ(ApplicationController::IsFirstSession(), c.firstSession);
        EXPECT_EQ(world.analytics->Last(EAnalyticsEvent::FirstAppLaunch) != nullptr, c.firstSession);
        EXPECT_TRUE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::install_time));
        EXPECT_EQ(AppDataManager::BuildVersions(), c.list);
        if (c.storedList) {
            EXPECT_EQ(PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::install_time), installed);
            // The stored text is compared too, so a broken list must have been replaced in the
            // prefs and not merely skipped while reading.
            EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::build_versions), nlohmann::json(c.list).dump());
        }
        // The next start of the same version adds nothing and is no first session.
        ApplicationController::CheckUpdateBuild();
        EXPECT_FALSE(ApplicationController::IsFirstSession());
        EXPECT_EQ(AppDataManager::BuildVersions(), c.list);
    }
}

TEST(SessionsTest, APauseStoresTheSessionTimeAndAResumeAfterMidnightOpensANewDay) {
    ShellWorld world;
    world.EnterMenu();
    // Moves from noon on the 15th to 00:30 on the 16th: only twelve and a half hours, but another
    // calendar day.
    world.GetClock().SetLocalNow(LocalAt(16, 0).AddMinutes(30));
    world.actions->Clear();
    engine::Engine::SendApplicationPause(true);
    world.Step();
    // The session time is kept in UTC, although the day checks use local dates. Comparing down to
    // the minute leaves out the little time that a step takes.
    EXPECT_EQ(PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::last_session_time).ToString("yyyyMMddHHmm"),
              engine::Clock::UtcNow().ToString("yyyyMMddHHmm"));
    EXPECT_EQ(world.actions->Count(EGameAction::App_Open), 0);

    engine::Engine::SendApplicationPause(false);
    world.Step();
    // The resume goes through the same bookkeeping as a start, and the 16th after the 15th is both
    // a new and a different day.
    EXPECT_EQ(world.actions->Count(EGameAction::App_Open), 1);
    EXPECT_EQ(world.actions->Count(EGameAction::OpenGameInNewDay), 1);
    EXPECT_EQ(world.actions->Count(EGameAction::OpenGameInDiffDay), 1);
}

TEST(SessionsTest, ClearingWithoutAControllerWipesTheDataButAnnouncesNothing) {
    ShellWorld world;
    int cleared = 0;
    ApplicationController::onClearData.Add([&](bool) { ++cleared; });
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::coins, 50);
    // Called only to bring the manager into being; without it the later check that the manager is
    // gone would prove nothing.
    ApplicationController::PlayerDataManager();
    ApplicationController::ClearData(true);
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::coins));
    EXPECT_FALSE(ApplicationController::HasPlayerDataManager());
    EXPECT_EQ(world.actions->Count(EGameAction::ClearData), 0);
    EXPECT_EQ(cleared, 0);
}

TEST(SessionsTest, TheKeepMainKeysClearingKeepsCoinsAndSwitchesLosesProgressAndRestartsTheController) {
    ShellWorld world;
    world.EnterMenu();
    ApplicationController::SimpleLevelsManager()->OpenLevels(2, 1, true);
    ApplicationController::PlayerDataManager().ChangeCoinsCount(100, true, ERewardsReason::DEV);
    ApplicationController::PlayerDataManager().SetBoughtNoAds(true);
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_sound, false);
    // Makes sure that progress was stored at all, so that the key's absence after the clearing
    // means something.
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("en_locations1"));
    std::vector<bool> cleared;
    ApplicationController::onClearData.Add([&](bool full) { cleared.push_back(full); });

    ApplicationController::ClearData(false);
    // The flag passed on tells listeners that this was not the full clearing, and the single
    // element that they were told once.
    EXPECT_EQ(cleared, std::vector<bool>{false});
    EXPECT_EQ(world.actions->Count(EGameAction::ClearData), 1);
    EXPECT_FALSE(ApplicationController::HasPlayerDataManager());
    EXPECT_EQ(ApplicationController::GetLevelManager(Words::ELocationType::Simple), nullptr);
    // The controller is looked for only after a frame, while the managers above must be gone as
    // soon as ClearData returns.
    world.Step();
    EXPECT_EQ(ApplicationController::Instance(), nullptr);
    // The 200 coins of a new player plus the 100 given above.
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::coins), 300);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::no_ads));
    // The default passed in is true, so false can only come from the value that was kept.
    EXPECT_FALSE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_sound, true));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("en_locations1"));

    // The menu's new controller runs the whole start-up again, which is no first session.
    world.EnterMenu();
    ASSERT_NE(ApplicationController::Instance(), nullptr);
    // What the clearing keeps must therefore include the traces of an earlier session, not just
    // coins and switches.
    EXPECT_FALSE(ApplicationController::IsFirstSession());
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 300);
    EXPECT_EQ(ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem()->LevelUID, 1);

    // After a full clearing the next start-up is a first session again.
    ApplicationController::ClearData(true);
    // Lets the controller of the last menu go before the next menu brings its own.
    world.Step();
    world.EnterMenu();
    EXPECT_TRUE(ApplicationController::IsFirstSession());
    // Back to the starting balance: a full clearing takes the coins too, where the other kind left
    // 300.
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 200);
}

TEST(SessionsTest, TheLogFilesOfTheDataFolderAreSharedOneByOne) {
    ShellWorld world;
    // Records each request instead of showing anything, so the test can count and read them.
    auto sheet = std::make_shared<sdk::share::FakeShareSheet>();
    sdk::share::ShareService::Set(sheet);
    AppDataManager::ShareLogsAll();  // no Logs folder yet: nothing
    EXPECT_TRUE(sheet->requests.empty());

    const auto logs = engine::Application::PersistentDataPath() / "Logs";
    std::filesystem::create_directories(logs);
    // Three files, of which two end in .log; notes.txt has to be passed over, which leaves two
    // requests.
    for (const char* name : {"a.log", "b.log", "notes.txt"}) std::ofstream(logs / name) << "line\n";
    AppDataManager::ShareLogsAll();
    ASSERT_EQ(sheet->requests.size(), 2u);
    // The requests are checked by extension and not by file name, so the order in which the folder
    // is read does not matter.
    for (const auto& request : sheet->requests) {
        EXPECT_EQ(request.title, "ShareLogsAll");
        EXPECT_EQ(request.mimeType, "text/plain");
        EXPECT_EQ(std::filesystem::path(request.filePath).extension(), ".log");
    }
    // The service is shared by the whole process, so the fake is taken out again before other
    // tests run.
    sdk::share::ShareService::Set(nullptr);
}
