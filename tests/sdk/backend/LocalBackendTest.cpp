// The local online backend: accounts by device id, the weekly statistic versions, refused values,
// simulated players, server functions, links and SQL-safe text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/testing/World.h"

#include "sdk/backend/FakeBackend.h"
#include "sdk/backend/LocalBackend.h"
#include "sdk/backend/WeeklyCalendar.h"

using namespace sdk::backend;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

// The hour defaults to noon, well inside the day, so a bare date is never on a week's edge; tests
// of the edge pass hour and minute themselves.
DateTime Utc(int y, int mo, int d, int h = 12, int mi = 0) { return DateTime(y, mo, d, h, mi, 0, 0, DateTimeKind::Utc); }

// A backend on a private database with a clock the test moves.
struct Backend {
    // Declared before the backend, so the clock has a value by the time the backend is constructed
    // and may first ask for it.
    DateTime now = Utc(2024, 5, 15);  // a Wednesday
    // The clock function holds the address of this struct and reads the field at each call, so
    // setting b.now takes effect at the next request. For the same reason a Backend must not be
    // copied or moved. The in-memory database starts empty for each instance.
    LocalBackend local{":memory:", [this] { return now; }};
    DeviceInfo device{"device-a", "Desktop", "Linux"};
};

const std::string Weekly = "Weekly_Android";

}  // namespace

TEST(WeeklyCalendarTest, AWeekRunsFromMondayMidnightUtc) {
    struct Case {
        DateTime at;
        DateTime weekStart;
    };
    // Each moment is paired with the Monday its week began. Wednesday 15 May goes back two days to
    // the 13th, while Monday 00:00 belongs to the week it opens. The last case has negative Unix
    // time, where a division that rounds toward zero would land in the wrong week: 31 December
    // 1969 is a Wednesday and must give Monday the 29th.
    const Case cases[] = {
        {Utc(2024, 5, 15), Utc(2024, 5, 13, 0)},          // Wednesday
        {Utc(2024, 5, 13, 0, 0), Utc(2024, 5, 13, 0)},    // Monday 00:00 itself
        {Utc(2024, 5, 19, 23, 59), Utc(2024, 5, 13, 0)},  // Sunday night
        {Utc(2024, 5, 20, 0, 0), Utc(2024, 5, 20, 0)},    // the next Monday
        {Utc(1969, 12, 31, 10), Utc(1969, 12, 29, 0)},    // before the epoch
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeeklyCalendar::WeekStart(WeeklyCalendar::ToUnixMs(c.at)), WeeklyCalendar::ToUnixMs(c.weekStart))
            << c.at.ToString();
}

TEST(LocalBackendTest, TheDeviceIdFindsTheSameAccountAgainAndSurvivesAReopen) {
    const auto file = std::filesystem::temp_directory_path() / "pellow_backend_test.db";
    // A file left by an interrupted run would already know device-a, and the AccountNotFound check
    // below would fail.
    std::filesystem::remove(file);
    std::string first;
    {
        // The inner scope destroys this backend before the file is opened again, so what the
        // second one finds can only have come from disk.
        LocalBackend backend(file);
        const DeviceInfo device{"device-a", "Desktop", "Linux"};
        // With false as the second argument an unknown device is an error and no account is made;
        // the login with true that follows still reports newlyCreated.
        EXPECT_EQ(backend.LoginWithDeviceId(device, false).status.error, "AccountNotFound");
        EXPECT_FALSE(backend.IsLoggedIn());
        const auto created = backend.LoginWithDeviceId(device, true);
        ASSERT_TRUE(created.status.ok);
        EXPECT_TRUE(created.newlyCreated);
        first = created.playerId;
        EXPECT_EQ(first.size(), 16u);
        // Logout empties the current player id but keeps the device's link, so the next login
        // finds the same account even though it is allowed to create one.
        backend.Logout();
        EXPECT_EQ(backend.PlayerId(), "");
        const auto again = backend.LoginWithDeviceId(device, true);
        EXPECT_EQ(again.playerId, first);
        EXPECT_FALSE(again.newlyCreated);
    }
    LocalBackend reopened(file);
    // Type and system are left empty here although the account was made with others: the device id
    // alone decides. Creation is off, so a lost account would show as an empty or different id.
    EXPECT_EQ(reopened.LoginWithDeviceId({"device-a", "", ""}, false).playerId, first);
    std::filesystem::remove(file);
}

// A file that is not a database is kept aside once and a working database begins; the next start
// uses the new one.
TEST(LocalBackendTest, AnUnreadableDatabaseIsSetAsideAndANewOneBegins) {
    engine::testing::World world;
    const auto folder = world.DataPath() / "backend";
    std::filesystem::create_directories(folder);
    const auto file = folder / "backend.db";
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the backend opens the file.
    std::ofstream(file, std::ios::binary) << "this is not a database at all, only some bytes";
    {
        LocalBackend backend(file);
        EXPECT_TRUE(backend.LoginWithDeviceId({"device-a", "", ""}, true).status.ok);
    }
    // Exactly one error, so the replacement is reported once and the login on the new database
    // adds none.
    EXPECT_EQ(world.CountLogs(engine::LogType::Error), 1);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "could not be read"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 2u);
    // Directory iteration has no fixed order, so the set-aside file may come first or second.
    const std::string aside = names[0] == "backend.db" ? names[1] : names[0];
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test; the rest of the name is left open and printed on failure.
    EXPECT_EQ(aside.rfind("backend.db.corrupt-", 0), 0u) << aside;
    std::ifstream kept(folder / aside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}).rfind("this is not a database", 0), 0u);

    // Clearing the log makes the counts below speak for the second start alone, which must find
    // the account in the new database and report nothing.
    world.ClearLogs();
    LocalBackend reopened(file);
    EXPECT_FALSE(reopened.LoginWithDeviceId({"device-a", "", ""}, false).playerId.empty());
    EXPECT_EQ(world.CountLogs(engine::LogType::Error), 0);
    EXPECT_EQ(world.CountLogs(engine::LogType::Warning), 0);
}

TEST(LocalBackendTest, RequestsWhileLoggedOutFail) {
    Backend b;
    // A new Backend has nobody logged in, so reads, writes and server functions must all answer
    // with this error before they look at their arguments.
    EXPECT_EQ(b.local.UpdateStatistics({{Weekly, 5}}).error, "NotLoggedIn");
    EXPECT_EQ(b.local.GetLeaderboard(Weekly, 0, 10, std::nullopt).status.error, "NotLoggedIn");
    EXPECT_EQ(b.local.ExecuteFunction("getPlayerLeaderboard", {{"statisticName", Weekly}}, true).status.error, "NotLoggedIn");
    EXPECT_EQ(b.local.SetDisplayName("Anna").error, "NotLoggedIn");
}

TEST(LocalBackendTest, SentValuesAddUpInTheRunningWeekAndANewWeekStartsAFreshVersion) {
    Backend b;
    const std::string me = b.local.LoginWithDeviceId(b.device, true).playerId;
    ASSERT_TRUE(b.local.UpdateStatistics({{Weekly, 25}}).ok);
    ASSERT_TRUE(b.local.UpdateStatistics({{Weekly, 15}}).ok);
    // One entry around the player is the player's own, whatever the simulated players score. The
    // two updates are changes, not totals: 25 and then 15 make 40.
    const auto week = b.local.GetLeaderboardAroundPlayer(Weekly, 1, std::nullopt);
    ASSERT_EQ(week.entries.size(), 1u);
    EXPECT_EQ(week.entries[0].playerId, me);
    EXPECT_EQ(week.entries[0].statValue, 40);
    EXPECT_EQ(week.version, 1);
    EXPECT_EQ(*week.nextReset, Utc(2024, 5, 20, 0));

    b.now = Utc(2024, 5, 20, 0, 1);  // Monday: the board resets
    // Nothing was sent since Monday, so the read itself has to notice the new week: version 2,
    // with the player present at 0 instead of missing. The next reset moves seven days on, from 20
    // to 27 May.
    const auto fresh = b.local.GetLeaderboardAroundPlayer(Weekly, 1, std::nullopt);
    EXPECT_EQ(fresh.version, 2);
    EXPECT_EQ(fresh.entries.at(0).statValue, 0);
    EXPECT_EQ(*fresh.nextReset, Utc(2024, 5, 27, 0));
    // Asking for version 1 by number still finds the closed week's 40, so a reset starts a new
    // version and deletes nothing.
    const auto last = b.local.GetLeaderboardAroundPlayer(Weekly, 1, 1);
    EXPECT_EQ(last.entries.at(0).statValue, 40);
    // The running version is 2, so 3 does not exist yet and is an error, not an empty board.
    EXPECT_EQ(b.local.GetLeaderboard(Weekly, 0, 10, 3).status.error, "StatisticVersionNotFound");
}

TEST(LocalBackendTest, UnknownStatisticsAndChangesBelowZeroAreRefusedAndChangeNothing) {
    Backend b;
    b.local.LoginWithDeviceId(b.device, true);
    ASSERT_TRUE(b.local.UpdateStatistics({{Weekly, 50}}).ok);
    // The sign of each change counts, not the resulting total: 50 + 5 - 1 would be 54, yet that
    // update is refused. An update is taken whole or not at all, so the good 5 ahead of a bad
    // value must not count either, and the score stays 50. Names are case-sensitive, so
    // "weekly_android" is unknown.
    const struct {
        std::vector<std::pair<std::string, int>> values;
        const char* error;
    } updates[] = {
        {{{Weekly, -80}}, "InvalidParams: a statistic change below 0"},
        {{{Weekly, 5}, {Weekly, -1}}, "InvalidParams: a statistic change below 0"},
        {{{"NoSuchStatistic", 5}}, "StatisticNotFound"},
        {{{Weekly, 5}, {"weekly_android", 5}}, "StatisticNotFound"},
    };
    for (const auto& u : updates) EXPECT_EQ(b.local.UpdateStatistics(u.values).error, u.error) << u.values.back().first;
    EXPECT_EQ(b.local.GetLeaderboardAroundPlayer(Weekly, 1, std::nullopt).entries.at(0).statValue, 50);
    // Zero is the lowest change accepted, and one call may carry several statistics.
    EXPECT_TRUE(b.local.UpdateStatistics({{Weekly, 0}, {"Weekly_Dev", 3}}).ok);

    // Reads and server functions of an unknown statistic fail too, and make nothing of it.
    EXPECT_EQ(b.local.GetLeaderboard("NoSuchStatistic", 0, 10, std::nullopt).status.error, "StatisticNotFound");
    EXPECT_EQ(b.local.GetFriendLeaderboard("NoSuchStatistic", 10, std::nullopt, false).status.error,
              "StatisticNotFound");
    for (const char* function : {"getLeaderboard", "getPlayerLeaderboard", "clearPlayerStatistic"})
        EXPECT_EQ(b.local.ExecuteFunction(function, {{"statisticName", "NoSuchStatistic"}}, true).status.error,
                  "StatisticNotFound")
            << function;
    // Version 0 means the statistic has no version at all, so none of the failed requests above
    // has started one.
    EXPECT_EQ(b.local.CurrentVersion("NoSuchStatistic"), 0);
    // Only the two names sent with success are listed. A refused name that left a row behind would
    // show up here.
    std::vector<std::string> names;
    for (const auto& value : b.local.GetPlayerStatistics().values) names.push_back(value.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Weekly_Android", "Weekly_Dev"}));
}

TEST(LocalBackendTest, SimulatedPlayersFillTheBoardAndTheirScoresMoveFromWeekToWeek) {
    Backend b;
    b.local.LoginWithDeviceId(b.device, true);
    const auto first = b.local.GetLeaderboard(Weekly, 0, 100, std::nullopt);
    ASSERT_GE(first.entries.size(), 8u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < first.entries.size(); ++i) {
        // Positions count from 0 over the whole board and scores never rise on the way down; equal
        // scores are allowed.
        EXPECT_EQ(first.entries[i].position, static_cast<int>(i));
        if (i > 0) {
            EXPECT_GE(first.entries[i - 1].statValue, first.entries[i].statValue);
        }
        names.insert(first.entries[i].profile.displayName);
    }
    EXPECT_TRUE(names.count("Anna K.") || names.count("Mikhail"));
    b.now = Utc(2024, 5, 22);
    const auto second = b.local.GetLeaderboard(Weekly, 0, 100, std::nullopt);
    EXPECT_EQ(second.version, 2);
    bool moved = false;
    // Players are matched by id, because their places may change between the weeks. One changed
    // score is enough, since a simulated player may happen to keep the same one.
    for (const auto& a : first.entries)
        for (const auto& c : second.entries)
            if (a.playerId == c.playerId && a.statValue != c.statValue) moved = true;
    EXPECT_TRUE(moved);
}

TEST(LocalBackendTest, ServerFunctionsAnswerInTheirShapes) {
    Backend b;
    const std::string me = b.local.LoginWithDeviceId(b.device, true).playerId;
    b.local.SetDisplayName("Tester");
    // A score of 1000 is enough to lead the simulated players, which the checks on first place
    // below rely on.
    b.local.UpdateStatistics({{Weekly, 1000}});

    // A null version stands for the running week, as nullopt does in the direct calls.
    const auto board = b.local.ExecuteFunction("getLeaderboard", {{"statisticName", Weekly}, {"maxResultsCount", 3}, {"version", nullptr}}, true);
    ASSERT_TRUE(board.status.ok);
    ASSERT_EQ(board.result["Leaderboard"].size(), 3u);
    EXPECT_EQ(board.result["Leaderboard"][0]["PlayFabId"], me);
    EXPECT_EQ(board.result["Leaderboard"][0]["Profile"]["DisplayName"], "Tester");
    // The reset is sent as ISO text in UTC with milliseconds: the Monday after Wednesday 15 May.
    EXPECT_EQ(board.result["NextReset"], "2024-05-20T00:00:00.000Z");
    EXPECT_EQ(board.result["Version"], 1);

    // One week later the record holds this week first, then last week.
    b.now = Utc(2024, 5, 21);
    b.local.UpdateStatistics({{Weekly, 7}});
    const auto mine = b.local.ExecuteFunction("getPlayerLeaderboard", {{"statisticName", Weekly}, {"countVersions", 2}}, true);
    ASSERT_TRUE(mine.status.ok);
    EXPECT_EQ(mine.result["PlayFabId"], me);
    ASSERT_EQ(mine.result["Stats"].size(), 2u);
    EXPECT_EQ(mine.result["Stats"][0]["Version"], 2);
    EXPECT_EQ(mine.result["Stats"][0]["StatValue"], 7);
    EXPECT_EQ(mine.result["Stats"][1]["Version"], 1);
    EXPECT_EQ(mine.result["Stats"][1]["StatValue"], 1000);
    // Last week's place is still reported after the reset: 1000 led that week, so the position is
    // 0.
    EXPECT_EQ(mine.result["Stats"][1]["Position"], 0);

    ASSERT_TRUE(b.local.ExecuteFunction("clearPlayerStatistic", {{"statisticName", Weekly}}, true).status.ok);
    // Clearing touches the running version only: this week's 7 becomes 0 and last week's 1000
    // stays.
    EXPECT_EQ(b.local.GetLeaderboardAroundPlayer(Weekly, 1, std::nullopt).entries.at(0).statValue, 0);
    EXPECT_EQ(b.local.GetLeaderboardAroundPlayer(Weekly, 1, 1).entries.at(0).statValue, 1000);

    // The arguments are good here, so it is the unknown function name that is refused. In the next
    // call the function exists but its name argument is a number, which must be an error and not
    // be turned into text.
    EXPECT_EQ(b.local.ExecuteFunction("dropEverything", {{"statisticName", Weekly}}, true).status.error, "CloudScriptNotFound");
    EXPECT_EQ(b.local.ExecuteFunction("getLeaderboard", {{"statisticName", 5}}, true).status.error, "InvalidArguments");
}

TEST(LocalBackendTest, APlayerWithoutAWeekBehindHasOnlyTheRunningWeek) {
    Backend b;
    b.local.LoginWithDeviceId(b.device, true);
    const auto mine = b.local.ExecuteFunction("getPlayerLeaderboard", {{"statisticName", Weekly}, {"countVersions", 2}}, true);
    // Two versions were asked for and one comes back, because no earlier week is made up for a new
    // player. The running week is listed with 0 even though nothing was sent.
    ASSERT_EQ(mine.result["Stats"].size(), 1u);
    EXPECT_EQ(mine.result["Stats"][0]["StatValue"], 0);
}

TEST(LocalBackendTest, TextFromOutsideIsStoredAsDataNeverAsSql) {
    Backend b;
    const std::string me = b.local.LoginWithDeviceId(b.device, true).playerId;
    // Pasted into a statement, the quote and bracket would end the text and the rest would run as
    // a command.
    const std::string name = "Robert'); DROP TABLE accounts;--";
    ASSERT_TRUE(b.local.SetDisplayName(name).ok);
    EXPECT_EQ(b.local.UpdateStatistics({{"Weekly' OR 1=1 --", 3}}).error, "StatisticNotFound");
    EXPECT_EQ(b.local.GetLeaderboard("Weekly' OR 1=1 --", 0, 10, std::nullopt).status.error, "StatisticNotFound");
    b.local.Logout();
    // Pasted into a query, this id would make the condition true for every row and log in as
    // device-a. Bound as data it is merely an unknown device.
    EXPECT_EQ(b.local.LoginWithDeviceId({"x' OR '1'='1", "", ""}, false).status.error, "AccountNotFound");
    // This login needs the accounts table, so it proves the table is still there, and the name
    // must read back unchanged.
    ASSERT_EQ(b.local.LoginWithDeviceId(b.device, false).playerId, me);
    EXPECT_EQ(b.local.GetAccountInfo().displayName, name);
}

TEST(LocalBackendTest, LinksMoveToAnotherAccountOnlyWhenForced) {
    Backend b;
    const std::string first = b.local.LoginWithDeviceId(b.device, true).playerId;
    ASSERT_TRUE(b.local.LinkSocialAccount("token-1", false).ok);
    b.local.Logout();
    const std::string second = b.local.LoginWithDeviceId({"device-b", "", ""}, true).playerId;
    // device-a belongs to the first account. Without force the link is refused and nothing moves;
    // with force it passes to the second, and the next login by device-a finds that one.
    EXPECT_EQ(b.local.LinkDeviceId(b.device, false).error, "LinkedAccountAlreadyClaimed");
    ASSERT_TRUE(b.local.LinkDeviceId(b.device, true).ok);
    b.local.Logout();
    EXPECT_EQ(b.local.LoginWithDeviceId(b.device, false).playerId, second);
    b.local.Logout();
    // The social token finds its account; the token itself is kept only as a fingerprint.
    EXPECT_EQ(b.local.LoginWithSocialToken("token-1", false).playerId, first);
    // The first account kept its social link when it lost the device, as the two are separate.
    // Unlinking works once; a second try reports that nothing is linked.
    EXPECT_TRUE(b.local.UnlinkSocialAccount().ok);
    EXPECT_EQ(b.local.UnlinkSocialAccount().error, "AccountNotLinked");
}

TEST(FakeBackendTest, ScriptedFailuresAndAnswersReplaceTheLocalOnes) {
    FakeBackend fake;
    // Failures are scripted by method name and last until the set is cleared, after which calls
    // reach the local backend again.
    fake.failing = {"LoginWithDeviceId"};
    EXPECT_EQ(fake.LoginWithDeviceId({"d", "", ""}, true).status.error, "ScriptedFailure");
    fake.failing.clear();
    ASSERT_TRUE(fake.LoginWithDeviceId({"d", "", ""}, true).status.ok);
    fake.functionResults["getLeaderboard"] = {{"Unexpected", true}};
    // The scripted answer comes back as it stands, in a shape the local function does not give,
    // which lets callers be tested against odd replies.
    EXPECT_EQ(fake.ExecuteFunction("getLeaderboard", {{"statisticName", "W"}}, true).result["Unexpected"], true);
    fake.UpdateStatistics({{Weekly, 25}});
    fake.UpdateStatistics({{Weekly, -5}});  // refused by the backend: not sent
    EXPECT_EQ(fake.sentStatistics, (std::vector<std::pair<std::string, int>>{{Weekly, 25}}));
    // The failed login counts as well as the good one, so the count is of calls made, not of
    // successes.
    EXPECT_EQ(fake.Count("LoginWithDeviceId"), 2);
}
