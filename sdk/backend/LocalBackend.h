#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/backend/IOnlineBackend.h"
#include "sdk/backend/SqliteDatabase.h"

namespace sdk::backend {

// The online backend of this machine, kept in one SQLite file in the player's data folder:
// accounts found by device id (or by a social token's fingerprint, never the token itself),
// weekly statistics whose version moves on at each Monday 00:00 UTC, the three server functions,
// and a dozen simulated players whose weekly scores move a little from week to week. As a real
// backend does, it knows only the statistics its title defines and takes no change below 0.
// The game reaches it through BackendService; tests make their own in memory:
//   LocalBackend backend(":memory:", [&] { return fakeNow; });
//   backend.LoginWithDeviceId({"device-1", "model", "os"}, /*create=*/true);
//   backend.UpdateStatistics({{"Weekly_Android", 120}});
//   LeaderboardResult board = backend.GetLeaderboardAroundPlayer("Weekly_Android", 10, std::nullopt);
class LocalBackend : public IOnlineBackend {
public:
    static constexpr const char* FileName = "backend.db";
    using UtcClock = std::function<engine::DateTime()>;

    // `file` may be ":memory:"; `utcNow` defaults to the engine's UTC clock.
    explicit LocalBackend(const std::filesystem::path& file, UtcClock utcNow = {});

    LoginResult LoginWithDeviceId(const DeviceInfo& device, bool create) override;
    LoginResult LoginWithSocialToken(const std::string& token, bool create) override;
    void Logout() override;
    bool IsLoggedIn() const override { return !_playerId.empty(); }
    std::string PlayerId() const override { return _playerId; }

    Status LinkDeviceId(const DeviceInfo& device, bool force) override;
    Status LinkSocialAccount(const std::string& token, bool force) override;
    Status UnlinkSocialAccount() override;
    AccountInfo GetAccountInfo() override;
    Status SetDisplayName(const std::string& name) override;
    Status SetAvatarUrl(const std::string& url) override;

    Status UpdateStatistics(const std::vector<std::pair<std::string, int>>& values) override;
    StatisticsResult GetPlayerStatistics() override;
    LeaderboardResult GetLeaderboard(const std::string& statistic, int start, int count,
                                     std::optional<int> version) override;
    LeaderboardResult GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                 std::optional<int> version) override;
    LeaderboardResult GetFriendLeaderboard(const std::string& statistic, int count, std::optional<int> version,
                                           bool includeSocialFriends) override;
    LeaderboardResult GetFriendLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                       std::optional<int> version, bool includeSocialFriends) override;

    FunctionResult ExecuteFunction(const std::string& name, const nlohmann::json& arguments,
                                   bool generatePlayStreamEvent) override;

    InventoryResult GetUserInventory() override;
    ConsumeResult ConsumeItem(const std::string& itemInstanceId, int count) override;
    Status WriteTitleEvent(const std::string& name, const nlohmann::json& body) override;
    Status WritePlayerEvent(const std::string& name, const nlohmann::json& body) override;

    // The statistics the title defines: the weekly board and its test board.
    static const std::vector<std::string>& Statistics();
    static bool IsStatistic(const std::string& name);
    // The running version of a statistic (made, or moved on to this week, when needed); 0 for a
    // statistic the title does not define.
    int CurrentVersion(const std::string& statistic);
    // The reset time of the running week.
    engine::DateTime NextReset() const;
    // Names of the simulated players.
    static const std::vector<std::string>& SimulatedNames();
    // A readable fingerprint of a social token (the token is never stored).
    static std::string Fingerprint(const std::string& token);

private:
    struct Ranked {
        std::string playerId;
        int value = 0;
        PlayerProfile profile;
    };

    bool CreateSchema();
    void SeedSimulatedPlayers();
    void SeedSimulatedScores(const std::string& statistic, int version);
    std::int64_t NowMs() const;
    std::string NewAccountId();
    // `findSql` selects the account id of one link by its bound key.
    std::optional<std::string> FindAccount(const char* findSql, const std::string& key);
    std::optional<std::string> CreateAccount();
    LoginResult LoginBy(const char* findSql, const std::string& key, bool create,
                        const std::function<bool(const std::string&)>& link);
    // Links `key` to the logged-in account; `upsertSql` binds (key, account id).
    Status Link(const char* findSql, const char* upsertSql, const std::string& key, bool force);
    std::optional<int> ResolveVersion(const std::string& statistic, std::optional<int> version);
    std::optional<std::vector<Ranked>> Ranking(const std::string& statistic, int version);
    LeaderboardResult Board(const std::string& statistic, std::optional<int> version,
                            const std::function<std::vector<LeaderboardEntry>(const std::vector<Ranked>&)>& pick);
    std::vector<LeaderboardEntry> AroundPlayer(const std::vector<Ranked>& ranking, int count);
    LeaderboardResult FriendBoard(const std::string& statistic, std::optional<int> version);
    Status WriteEvent(const char* scope, const std::string& name, const nlohmann::json& body);

    FunctionResult GetLeaderboardFunction(const nlohmann::json& arguments);
    FunctionResult GetPlayerLeaderboardFunction(const nlohmann::json& arguments);
    FunctionResult ClearPlayerStatisticFunction(const nlohmann::json& arguments);

    SqliteDatabase _db;
    UtcClock _utcNow;
    std::string _playerId;
};

}  // namespace sdk::backend
