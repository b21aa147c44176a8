// The online backend's controllers: device and social logins, waiting and weekly scores, rewards by
// place, new weeks, clearing data, leaderboards and display names.
#include <gtest/gtest.h>

#include "foundation/GameEventsManager.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/backend/PlayFabAnalyticsController.h"
#include "services/backend/PlayFabAuthController.h"
#include "services/backend/PlayFabLeaderboardController.h"
#include "services/backend/PlayFabPlayerController.h"
#include "tests/services/backend/BackendWorld.h"

using namespace Vantor;
using PlayFab::PlayFabAuthController;
using PlayFab::PlayFabController;
using PlayFab::PlayFabLeaderboardController;
using RemoteConfigs::ERemoteConfigKey;
using Testing::BackendWorld;

namespace {

// The statistic the controller writes to by default in these tests. SetUseTestLeaderboard(true)
// moves uploads to another name, as the weekly test checks at its end.
const std::string Weekly = "Weekly_Android";

// Counts event calls. Handlers hold it by reference, and the tests read count right after the call
// that should raise the event, so the fake backend has to answer inside that call.
struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

// Sets just the two indices that the minimum level check compares. They match the "location_level"
// form of the remote value, so Level(3, 1) stands for "3_1".
Words::LevelItemPtr Level(int location, int level) {
    auto item = std::make_shared<Words::LevelItem>();
    item->LocationIndex = location;
    item->LevelIndex = level;
    return item;
}

}  // namespace

// Initialize(true) both enables the feature and logs in, so no separate Login is needed. The test
// then logs out and in again to show that the account belongs to the device id and not to the
// session.
TEST(PlayFabControllerTest, TheDeviceIdLogsInOnceAndAReloginFindsTheSameAccount) {
    BackendWorld world;
    auto& controller = BackendWorld::Controller();
    Counter logins, logouts;
    controller.onLogin.Add([&] { logins.Hit(); });
    controller.onLogout.Add([&] { logouts.Hit(); });
    EXPECT_FALSE(PlayFabController::IsAvailable());
    controller.Initialize(true);
    EXPECT_TRUE(PlayFabController::IsEnable());
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::playfab_enable));
    ASSERT_TRUE(PlayFabController::IsAvailable());
    const std::string id = PlayFabAuthController::PlayFabId();
    EXPECT_FALSE(id.empty());
    controller.Login();  // already logged in: nothing
    // The first request came from Initialize. The count staying at 1 shows that the extra Login
    // stopped before it reached the backend, and the login event was not raised again either.
    EXPECT_EQ(world.backend->Count("LoginWithDeviceId"), 1);
    EXPECT_EQ(logins.count, 1);
    // The running week's entry is loaded right after the login.
    ASSERT_TRUE(controller.CurrentLeaderboardUserStats());
    EXPECT_EQ(controller.CurrentLeaderboardUserStats()->PlayFabId, id);

    // Logging out empties the local id but leaves the account in the backend, so the next login
    // with the same device gets the same id back instead of a new account.
    controller.Logout();
    EXPECT_EQ(logouts.count, 1);
    EXPECT_FALSE(PlayFabController::IsAvailable());
    EXPECT_EQ(PlayFabAuthController::PlayFabId(), "");
    controller.Login();
    EXPECT_EQ(PlayFabAuthController::PlayFabId(), id);
    EXPECT_EQ(logins.count, 2);
}

// The order matters: the social token is tried first, then the device id, and once the device has
// an account the social account is linked to it and its name and picture are copied over.
TEST(PlayFabControllerTest, ASocialLoginFallsBackToTheDeviceAndLinksTheSocialAccountWithItsProfile) {
    BackendWorld world;
    world.social->Initialize(nullptr);
    // Set before controller.Initialize, because that call logs in at once and chooses its path by
    // whether a social token is present.
    world.social->SetLoggedIn({"social-token", {"public_profile", "email", "user_friends"}});
    // The fake finds its answer by the whole request path, so this key has to equal the path the
    // controller asks for, down to the order of the fields.
    world.social->graphAnswers["me/?fields=id,name,first_name,last_name,email,picture.type(normal)"] = {
        false, "", R"({"id":"42","name":"Marina Petrova","picture":{"data":{"url":"https://img.example/m.png"}}})"};
    auto& controller = BackendWorld::Controller();
    Counter links, info;
    controller.onLink.Add([&] { links.Hit(); });
    controller.onSetPlayerInfo.Add([&] { info.Hit(); });
    controller.Initialize(true);
    ASSERT_TRUE(PlayFabController::IsAvailable());
    // No account for the social token yet (creation not allowed), so the device made one.
    EXPECT_EQ(world.backend->Count("LoginWithSocialToken"), 1);
    EXPECT_EQ(world.backend->Count("LinkSocialAccount"), 1);
    EXPECT_EQ(links.count, 1);
    EXPECT_EQ(info.count, 1);
    const auto account = world.backend->GetAccountInfo();
    // At 14 characters the name is below the 25 unit limit for display names, so it arrives uncut.
    EXPECT_EQ(account.displayName, "Marina Petrova");
    EXPECT_EQ(account.avatarUrl, "https://img.example/m.png");
    EXPECT_TRUE(account.socialLinked);

    // From now on the social token finds the account, and the device id is linked to it.
    const std::string id = PlayFabAuthController::PlayFabId();
    controller.Logout();
    controller.Login();
    EXPECT_EQ(PlayFabAuthController::PlayFabId(), id);
    // One call over both logins: the device id is linked when the social token opens the account.
    EXPECT_EQ(world.backend->Count("LinkDeviceId"), 1);
}

// A failed login leaves the feature enabled but not available. Scores earned in that state are
// added to a saved waiting sum, and the next successful login sends that sum and sets it to zero.
TEST(PlayFabControllerTest, ScoreEarnedWhileLoggedOutWaitsAndIsSentOnceAfterTheLogin) {
    BackendWorld world;
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    // Backend calls named here fail until the list is cleared, which lets a test break one request
    // and leave the others working.
    world.backend->failing = {"LoginWithDeviceId"};
    auto& controller = BackendWorld::Controller();
    controller.Initialize(true);
    ASSERT_TRUE(PlayFabController::IsEnable());
    ASSERT_FALSE(PlayFabController::IsAvailable());
    controller.AddLeaderboardScore(30, true);
    // Zero and negative scores are dropped before they touch the sum or raise an action. Were they
    // added, the sum would be 30 + 0 - 4 = 26 and the action count 3.
    controller.AddLeaderboardScore(0, true);
    controller.AddLeaderboardScore(-4, true);
    EXPECT_EQ(PlayFabController::TempScores(), 30);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::leaderboard_temp_scores), 30);
    EXPECT_EQ(actions.Count(EGameAction::Leaderboard_AddScore), 1);
    EXPECT_TRUE(world.backend->sentStatistics.empty());

    world.backend->failing.clear();
    controller.Login();
    // Login itself sends the waiting score; the test makes no upload call. The exact list also
    // shows that the 30 went out as one entry.
    EXPECT_EQ(world.backend->sentStatistics, (std::vector<std::pair<std::string, int>>{{Weekly, 30}}));
    EXPECT_EQ(PlayFabController::TempScores(), 0);
    EXPECT_EQ(PlayFabController::GetScores(), 30);
    controller.Logout();
    controller.Login();
    // The waiting sum is 0 by now, so another login has nothing to send. Without that reset the
    // same 30 points would be counted twice.
    EXPECT_EQ(world.backend->sentStatistics.size(), 1u);
}

// Each upload carries the increase, not the new total, and the backend adds it up: 25 and then 10
// are sent, and the entry reads 35. A client that sent totals would end at 25 + 35 = 60.
TEST(PlayFabControllerTest, TheWeeklyStatisticGetsEachIncreaseAndAFailedUploadPutsTheScoreBack) {
    BackendWorld world;
    auto& controller = world.LoggedIn();
    controller.AddLeaderboardScore(25, true);
    controller.AddLeaderboardScore(10, true);
    EXPECT_EQ(world.backend->sentStatistics, (std::vector<std::pair<std::string, int>>{{Weekly, 25}, {Weekly, 10}}));
    EXPECT_TRUE(world.HasLog("PlayFabController -> UploadLeaderboardScore: value = 25"));
    // Loads the entry again after the uploads, so the score and version checked below are the
    // backend's.
    controller.LoadCurrentPlayerStats();
    const auto& current = controller.CurrentLeaderboardUserStats();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Score, 35);
    EXPECT_EQ(current->Version, 1);
    // The world's clock stands on Wednesday 2024-05-15: the week resets on Monday 00:00 UTC.
    EXPECT_EQ(*current->ResetTime, engine::DateTime(2024, 5, 20, 0, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(PlayFabController::GetScores(), 35);
    // The statistic is still in its first version, so there is no closed week to hold an entry
    // for.
    EXPECT_FALSE(controller.PreviousLeaderboardUserStats());

    // When the upload fails, the 50 goes back to the waiting sum and the known score stays at 35.
    // The two values are kept apart, so points not yet accepted don't show up in GetScores.
    world.backend->failing = {"UpdateStatistics"};
    controller.AddLeaderboardScore(50, true);
    EXPECT_EQ(PlayFabController::TempScores(), 50);
    EXPECT_EQ(PlayFabController::GetScores(), 35);
    world.backend->failing.clear();
    bool done = false;
    // Sends the whole waiting sum without a new login. The callback runs once the upload has gone
    // through, and the sum is zero afterwards.
    controller.UploadLeaderboardTempScore([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(world.backend->sentStatistics.back(), (std::pair<std::string, int>{Weekly, 50}));
    EXPECT_EQ(PlayFabController::TempScores(), 0);

    PlayFabController::SetUseTestLeaderboard(true);
    controller.AddLeaderboardScore(3, true);
    EXPECT_EQ(world.backend->sentStatistics.back().first, "Weekly_Dev");
}

// Table keys are upper bounds for the place, which is the zero-based position plus one. With keys
// 1, 3 and -1, position 0 is place 1 and gets A, positions 1 and 2 are places 2 and 3 and get B,
// and position 3 is place 4 and falls to the -1 entry.
TEST(PlayFabControllerTest, TheRewardTableMapsPlacesAndScoresToRewards) {
    BackendWorld world;
    struct Case {
        const char* table;
        int position;
        int score;
        const char* reward;
    };
    // Score 9 earns nothing at place 1 while 10 does. Position -1, a player without a place, gets
    // the -1 reward. Without a -1 key, place 4 gets an empty string. Keys 0 and -5 are skipped,
    // and a table that can't be parsed or has no numeric key gives no reward.
    const Case cases[] = {
        {R"({"1":"A","3":"B","-1":"C"})", 0, 9, ""},   {R"({"1":"A","3":"B","-1":"C"})", 0, 10, "A"},
        {R"({"1":"A","3":"B","-1":"C"})", 1, 50, "B"}, {R"({"1":"A","3":"B","-1":"C"})", 2, 50, "B"},
        {R"({"1":"A","3":"B","-1":"C"})", 3, 50, "C"}, {R"({"1":"A","3":"B","-1":"C"})", -1, 50, "C"},
        {R"({"3":"B","1":"A"})", 3, 50, ""},          {R"({"0":"Z","-5":"Y","2":"A"})", 0, 50, "A"},
        {"not json", 0, 50, ""},                       {R"({"x":"A"})", 0, 50, ""},
    };
    for (const auto& c : cases) {
        // A table that was read well is kept, so without this reset the first case's table would
        // answer for the later ones.
        PlayFabController::ResetLeaderboardRewardsForTests();
        BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_rewards, c.table);
        EXPECT_EQ(PlayFabController::GetLeaderboardReward(c.position, c.score), c.reward) << c.table << " " << c.position;
    }
    // An unreadable table is read again later; a good one is kept for the process.
    PlayFabController::ResetLeaderboardRewardsForTests();
    // The broken text gives null and is not kept, so the next read picks up the good table. After
    // that the change to "Q" has no effect, and place 1 still gets A.
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_rewards, "{");
    EXPECT_EQ(PlayFabController::LeaderboardRewards(), nullptr);
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_rewards, R"({"1":"A"})");
    ASSERT_NE(PlayFabController::LeaderboardRewards(), nullptr);
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_rewards, R"({"1":"Q"})");
    EXPECT_EQ(PlayFabController::GetLeaderboardReward(0, 10), "A");
}

// Two conditions guard the start: the remote switch and the minimum level. A Level_Start event
// that meets both enables the feature and logs in within the same call.
TEST(PlayFabControllerTest, ALevelStartAtTheMinimumLevelSwitchesTheLeaderboardOn) {
    BackendWorld world;
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_enable, "true");
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_min_level, "3_1");
    auto& controller = BackendWorld::Controller();
    struct Case {
        int location, level;
        bool passes;
    };
    // The location is compared before the level: 2_9 fails against 3_1 although 9 is above 1, and
    // 4_2 passes. Location 0 passes even though it is below the minimum location.
    for (const Case c : {Case{2, 9, false}, Case{3, 1, true}, Case{4, 2, true}, Case{0, 1, true}})
        EXPECT_EQ(PlayFabController::CanInitialize(Level(c.location, c.level).get()), c.passes) << c.location << "_" << c.level;
    // With no level given there is nothing to compare with the minimum, so the check passes as
    // long as the feature is still off.
    EXPECT_TRUE(PlayFabController::CanInitialize(nullptr));

    GameEventsManager::LogActionHandler(EGameAction::Level_Start, Level(2, 5));
    EXPECT_FALSE(PlayFabController::IsEnable());
    GameEventsManager::LogActionHandler(EGameAction::Level_Start, Level(3, 1));
    EXPECT_TRUE(PlayFabController::IsEnable());
    EXPECT_TRUE(PlayFabController::IsAvailable());
    GameEventsManager::LogActionHandler(EGameAction::Level_Start, Level(3, 2));
    // The start of 3_2 found the feature already on, so it caused no second login.
    EXPECT_EQ(world.backend->Count("LoginWithDeviceId"), 1);
    EXPECT_FALSE(PlayFabController::CanInitialize(nullptr));  // already on

    // The local flag is cleared too, because an enabled feature refuses to initialise by itself.
    // With it off, the refusal of level 5_1, which is above the minimum, comes from the remote
    // switch.
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_enable, "false");
    PlayFabController::SetIsEnable(false);
    EXPECT_FALSE(controller.CheckInitialize(Level(5, 1).get()));
}

// Entries carry the version of the week they belong to. The reward depends on the previous
// version's entry and on whether that version was already claimed, never on the running week.
TEST(PlayFabControllerTest, ANewWeekMakesTheHeldEntriesStaleAndLastWeekDecidesTheReward) {
    BackendWorld world;
    BackendWorld::SetRemote(ERemoteConfigKey::leaderboard_rewards, R"({"100":"leaderboard_place_50","-1":"leaderboard_participant"})");
    auto& controller = world.LoggedIn();
    controller.AddLeaderboardScore(120, true);
    EXPECT_FALSE(controller.CheckRewardForLeaderboard());  // no week has closed yet

    // Seven days from Wednesday 15 May go past the reset on Monday 20 May, so the entries held in
    // memory now belong to a closed week.
    world.AdvanceDays(7);
    // The first call after the reset answers false but loads both entries as it does so. Code that
    // shows the reward has to ask again after the load, as the test does below.
    EXPECT_FALSE(controller.CheckRewardForLeaderboard());  // stale: reloads instead
    ASSERT_TRUE(controller.PreviousLeaderboardUserStats());
    const auto previous = *controller.PreviousLeaderboardUserStats();
    // The 120 points moved with their version: what was the running week 1 is now the previous
    // entry, and the current entry starts at version 2.
    EXPECT_EQ(previous.Score, 120);
    EXPECT_EQ(previous.Version, 1);
    EXPECT_EQ(controller.CurrentLeaderboardUserStats()->Version, 2);
    EXPECT_TRUE(controller.CheckRewardForLeaderboard());
    // The claim is saved under the week's version, here the key with the suffix "1", so claiming
    // one week leaves later weeks open.
    PlayFabController::SetRewardClaimed(1);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::leaderboard_claim_reward, "1", false, false));
    EXPECT_FALSE(controller.CheckRewardForLeaderboard());
}

// ClearData reaches the controller as a game event. It drops the entries held in memory and has a
// backend function clear the weekly statistic, so the old score can't return with the next load.
TEST(PlayFabControllerTest, ClearingDataDropsTheEntriesAndClearsTheBackendStatistic) {
    BackendWorld world;
    auto& controller = world.LoggedIn();
    controller.AddLeaderboardScore(40, true);
    controller.LoadCurrentPlayerStats();
    // Makes sure an entry is held before the clear; otherwise the check that it is gone would
    // prove nothing.
    ASSERT_TRUE(controller.CurrentLeaderboardUserStats());
    GameEventsManager::LogActionHandler(EGameAction::ClearData);
    EXPECT_FALSE(controller.CurrentLeaderboardUserStats());
    EXPECT_EQ(world.backend->Count("ExecuteFunction"), 3);  // two entry loads and the clear
    EXPECT_EQ(world.backend->functionCalls.back().first, "clearPlayerStatistic");
    // The player's row is still in the backend after the clear, now with a value of 0. If the row
    // had been removed, at(0) would throw.
    EXPECT_EQ(world.backend->GetLeaderboardAroundPlayer(Weekly, 1, std::nullopt).entries.at(0).statValue, 0);
}

// Nothing initialises the controller here, so both queries must stop before the backend. They
// still call back, within the same call, so a caller waiting for an answer isn't left hanging.
TEST(PlayFabLeaderboardControllerTest, QueriesWhileOffAnswerNotAvailableAtOnceAndSendNothing) {
    BackendWorld world;
    bool answered = false;
    PlayFabLeaderboardController::GetCustomLeaderboard(Weekly, 100, std::nullopt,
                                                       [&](const auto& rows, auto reset, int version) {
                                                           answered = true;
                                                           EXPECT_FALSE(rows);
                                                           EXPECT_FALSE(reset);
                                                           // Version -1 goes with the empty rows and reset
                                                           // time, so "not available" can be told from a real
                                                           // version, which starts at 1 in these tests.
                                                           EXPECT_EQ(version, -1);
                                                       });
    EXPECT_TRUE(answered);
    // Starts as true so that the false checked below has to come from the callback.
    bool updated = true;
    PlayFabLeaderboardController::UpdatePlayerStatistics(Weekly, 5, [&](bool ok) { updated = ok; });
    EXPECT_FALSE(updated);
    EXPECT_TRUE(world.backend->calls.empty());
}

// Each text is valid JSON with one thing wrong in its shape or types. The whole answer is refused
// rather than the bad row, so callers never see a partly read board.
TEST(PlayFabLeaderboardControllerTest, AMalformedAnswerIsNotAvailableAndLogged) {
    BackendWorld world;
    world.LoggedIn();
    // The two large numbers are range checks: 4294967296 is 2^32 and 18446744073709551615 is 2^64
    // - 1. Neither fits a 32-bit int, and a plain cast would turn the first into 0, a believable
    // version.
    const char* boards[] = {
        R"({"rows": []})",
        R"({"Leaderboard": [{"PlayFabId": "p1", "Position": "x", "StatValue": 1}]})",
        R"({"Leaderboard": [{"PlayFabId": 5, "Position": 0}]})",
        R"({"Leaderboard": [{"PlayFabId": "p1", "Profile": "me"}]})",
        R"({"Leaderboard": [{"PlayFabId": "p1", "Profile": {"DisplayName": 7}}]})",
        R"({"Leaderboard": [7]})",
        R"({"Leaderboard": [{"PlayFabId": "p1", "Position": 0}], "Version": null})",
        R"({"Leaderboard": [{"PlayFabId": "p1", "Position": 0}], "Version": 4294967296})",
        R"({"Leaderboard": [{"PlayFabId": "p1", "Position": 18446744073709551615}]})",
        R"({"Leaderboard": [{"PlayFabId": "p1", "Position": 0}], "NextReset": 12})",
        R"({"Leaderboard": [{"PlayFabId": "p1", "Position": 0}], "NextReset": "next monday"})",
    };
    for (const char* board : boards) {
        world.backend->functionResults["getLeaderboard"] = nlohmann::json::parse(board);
        // Cleared for each board, so a failure logged for an earlier one can't satisfy the check
        // below.
        world.ClearLogs();
        bool answered = false;
        PlayFabLeaderboardController::GetCustomLeaderboard(Weekly, 10, std::nullopt,
                                                           [&](const auto& rows, auto reset, int version) {
                                                               answered = true;
                                                               EXPECT_FALSE(rows);
                                                               EXPECT_FALSE(reset);
                                                               EXPECT_EQ(version, -1);
                                                           });
        EXPECT_TRUE(answered) << board;
        EXPECT_TRUE(world.HasLog("PlayFabLeaderboardController -> GetCustomLeaderboard -> OnFailure")) << board;
    }
    // A well-formed answer through the same path is accepted, which shows that the refusals above
    // came from the content of the answers.
    world.backend->functionResults["getLeaderboard"] = nlohmann::json::parse(
        R"({"Leaderboard": [{"PlayFabId": "p1", "Position": 0, "StatValue": 10}], "Version": 3,
            "NextReset": "2024-05-20T00:00:00.000Z"})");
    std::optional<size_t> count;
    int version = 0;
    PlayFabLeaderboardController::GetCustomLeaderboard(Weekly, 10, std::nullopt, [&](const auto& rows, auto, int v) {
        if (rows) count = rows->size();
        version = v;
    });
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(version, 3);

    // The record of a single player is checked as strictly: the top level must be an object, and a
    // wrong type in the stats, reset time, profile or id makes the result empty.
    const char* records[] = {
        R"([])",
        R"({"Stats": [{"Position": "x", "StatValue": 5, "Version": 1}]})",
        R"({"Stats": [], "ResetTime": 5})",
        R"({"Stats": [], "PlayerProfile": {"DisplayName": 5}})",
        R"({"Stats": [], "PlayFabId": null})",
    };
    for (const char* record : records) {
        world.backend->functionResults["getPlayerLeaderboard"] = nlohmann::json::parse(record);
        world.ClearLogs();
        // Starts as true, so a callback that never ran would fail the check too.
        bool got = true;
        PlayFabLeaderboardController::GetPlayerLeaderboard(Weekly, [&](auto answer) { got = answer.has_value(); });
        EXPECT_FALSE(got) << record;
        EXPECT_TRUE(world.HasLog("PlayFabLeaderboardController -> GetPlayerLeaderboard -> OnFailure")) << record;
    }
}

// Names of up to 25 units stay as they are. Longer ones are built up from their words, and the
// word that no longer fits is cut at the limit.
TEST(PlayFabAuthControllerTest, LongDisplayNamesAreRebuiltWordByWordToTwentyFiveUnits) {
    struct Case {
        std::string name;
        std::string expected;
    };
    // "Alexandra " takes 10 units, which leaves 15 for "Konstantinopols". After a 24 letter word a
    // space would use the last unit, so it is left out and the next word's first letter follows
    // directly. Repeated spaces are kept, as the 26 unit "aaaaa" name shows by losing just its
    // last letter.
    const Case cases[] = {
        {"Alexandra Konstantinopolsk Petrovskayaaa", "Alexandra Konstantinopols"},
        {"abcdefghijklmnopqrstuvwx abcde", "abcdefghijklmnopqrstuvwxa"},
        {"abcdefghijklmnopqrstuvwxyz01234", "abcdefghijklmnopqrstuvwxy"},
        {"aaaaa   bbbbb ccccc dddddd", "aaaaa   bbbbb ccccc ddddd"},
        {"exactly twenty five chars", "exactly twenty five chars"},
        {"Короткое имя", "Короткое имя"},
    };
    for (const auto& c : cases) {
        // Units are not bytes: a Cyrillic letter takes two bytes in UTF-8, so a limit of 25 bytes
        // would leave about 12 letters and could split one.
        const std::string fitted = PlayFabAuthController::FitDisplayName(c.name);
        EXPECT_EQ(fitted, c.expected) << c.name;
    }
    // Cyrillic letters are one unit each, so 26 of them lose only the last.
    EXPECT_EQ(PlayFabAuthController::FitDisplayName("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"), "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
}

// Name and avatar are two separate requests behind one callback. It waits for both and reports
// true when both succeeded.
TEST(PlayFabAuthControllerTest, AccountInfoAnswersOnceAfterBothPartsAndIsFalseWhenOneFails) {
    BackendWorld world;
    world.LoggedIn();
    world.backend->failing = {"SetAvatarUrl"};
    std::vector<bool> answers;
    PlayFabAuthController::SetAccountInfo("Anna", "https://a.example/p.png", [&](bool ok) { answers.push_back(ok); });
    // Comparing the whole vector checks the number of answers as well as the value: a callback for
    // each part would give two elements.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(world.HasLog("PlayFabAuthController -> SetAccountInfo -> result = 'false'"));
    // The part that succeeded stays: the name is stored although the call as a whole reported
    // false.
    EXPECT_EQ(world.backend->GetAccountInfo().displayName, "Anna");
}

// The fallback is "Player_" and the first three characters of the id, so 9A3F00 becomes
// Player_9A3. A name that isn't empty is used unchanged.
TEST(LeaderboardItemDataTest, ARowWithoutANameShowsAFallbackFromItsId) {
    EXPECT_EQ(PlayFab::LeaderboardItemData::GetUserName("9A3F00", ""), "Player_9A3");
    EXPECT_EQ(PlayFab::LeaderboardItemData::GetUserName("9A3F00", "Kira"), "Kira");
    // The profile inside the entry has an empty name, so the row builds the fallback from the id.
    // Position is copied as it is, still zero-based.
    sdk::backend::LeaderboardEntry entry{"77BEEF", 4, 310, {"77BEEF", "", ""}};
    const PlayFab::LeaderboardItemData row(entry);
    EXPECT_EQ(row.UserName, "Player_77B");
    EXPECT_EQ(row.Position, 4);
    EXPECT_EQ(row.Score, 310);
}

TEST(PlayFabPlayerDataTest, InventoryAndEventsAnswerTheirCallbacks) {
    BackendWorld world;
    // Starts at 0, a possible number of uses left, so the -1 has to come from the callback as its
    // mark for failure.
    int left = 0;
    PlayFab::PlayFabPlayerController::ConsumeItem("missing", 1, [&](int uses) { left = uses; });
    EXPECT_EQ(left, -1);  // logged out: the backend refuses
    world.LoggedIn();
    PlayFab::PlayFabPlayerController::ConsumeItem("missing", 1, [&](int uses) { left = uses; });
    EXPECT_EQ(left, -1);
    bool listed = false;
    // An empty list and a missing one differ: the first is a good answer for a player who owns
    // nothing, the second means the request failed.
    PlayFab::PlayFabPlayerController::GetUserInventory([&](auto items) { listed = items && items->empty(); });
    EXPECT_TRUE(listed);
    bool written = false;
    PlayFab::PlayFabAnalyticsController::WriteTitleEventRequest("level_end", [&](bool ok) { written = ok; });
    EXPECT_TRUE(written);
    ASSERT_FALSE(world.backend->functionCalls.empty());
    EXPECT_EQ(world.backend->functionCalls.back().first, "WriteTitleEvent:level_end");
    // An event sent without data still carries an empty JSON object and not null, so the receiver
    // can treat the body as an object in both cases.
    EXPECT_TRUE(world.backend->functionCalls.back().second.is_object());
    EXPECT_TRUE(world.backend->functionCalls.back().second.empty());
    PlayFab::PlayFabAnalyticsController::WriteClientPlayerEventRequest("won", {{"level", 5}}, [&](bool ok) { written = ok; });
    EXPECT_EQ(world.backend->functionCalls.back().second["level"], 5);
}
