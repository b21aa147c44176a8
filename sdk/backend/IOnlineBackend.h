#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace sdk::backend {

// The answer of a request: ok, or an error code with a readable message.
struct Status {
    bool ok = false;
    std::string error;

    static Status Ok() { return {true, {}}; }
    static Status Fail(std::string error) { return {false, std::move(error)}; }
};

// What the backend keeps of this device when it logs in or links it.
struct DeviceInfo {
    std::string deviceId;
    std::string model;
    std::string os;
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
};

// One row of a statistic's board; `position` is 0-based.
struct LeaderboardEntry {
    std::string playerId;
    int position = 0;
    int statValue = 0;
    PlayerProfile profile;
};

struct LeaderboardResult {
    Status status;
    std::vector<LeaderboardEntry> entries;
    std::optional<engine::DateTime> nextReset;  // UTC
    int version = 0;
};

struct LoginResult {
    Status status;
    std::string playerId;
    bool newlyCreated = false;
};

struct AccountInfo {
    Status status;
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    std::vector<std::string> deviceIds;
    bool socialLinked = false;
};

struct StatisticValue {
    std::string name;
    int value = 0;
    int version = 0;
};

struct StatisticsResult {
    Status status;
    std::vector<StatisticValue> values;
};

struct FunctionResult {
    Status status;
    nlohmann::json result;
};

struct InventoryItem {
    std::string instanceId;
    std::string itemId;
    int remainingUses = 0;
};

struct InventoryResult {
    Status status;
    std::vector<InventoryItem> items;
};

struct ConsumeResult {
    Status status;
    int remainingUses = -1;
};

// The online backend of the leaderboard: accounts, a weekly statistic with versions and a reset
// time, the game's server functions, inventory and events. Requests made while logged out fail
// with "NotLoggedIn". Answers come back at once, on the caller's thread.
class IOnlineBackend {
public:
    virtual ~IOnlineBackend() = default;

    virtual LoginResult LoginWithDeviceId(const DeviceInfo& device, bool create) = 0;
    virtual LoginResult LoginWithSocialToken(const std::string& token, bool create) = 0;
    virtual void Logout() = 0;
    virtual bool IsLoggedIn() const = 0;
    // The logged-in player's id; empty when logged out.
    virtual std::string PlayerId() const = 0;

    virtual Status LinkDeviceId(const DeviceInfo& device, bool force) = 0;
    virtual Status LinkSocialAccount(const std::string& token, bool force) = 0;
    virtual Status UnlinkSocialAccount() = 0;
    virtual AccountInfo GetAccountInfo() = 0;
    virtual Status SetDisplayName(const std::string& name) = 0;
    virtual Status SetAvatarUrl(const std::string& url) = 0;

    // Adds each value to the player's total of that statistic in its running version.
    virtual Status UpdateStatistics(const std::vector<std::pair<std::string, int>>& values) = 0;
    virtual StatisticsResult GetPlayerStatistics() = 0;
    // `version` none: the running week.
    virtual LeaderboardResult GetLeaderboard(const std::string& statistic, int start, int count,
                                             std::optional<int> version) = 0;
    virtual LeaderboardResult GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                         std::optional<int> version) = 0;
    virtual LeaderboardResult GetFriendLeaderboard(const std::string& statistic, int count, std::optional<int> version,
                                                   bool includeSocialFriends) = 0;
    virtual LeaderboardResult GetFriendLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                               std::optional<int> version,
                                                               bool includeSocialFriends) = 0;

    // The game's server functions ("getLeaderboard", "getPlayerLeaderboard", "clearPlayerStatistic").
    virtual FunctionResult ExecuteFunction(const std::string& name, const nlohmann::json& arguments,
                                           bool generatePlayStreamEvent) = 0;

    virtual InventoryResult GetUserInventory() = 0;
    virtual ConsumeResult ConsumeItem(const std::string& itemInstanceId, int count) = 0;
    virtual Status WriteTitleEvent(const std::string& name, const nlohmann::json& body) = 0;
    virtual Status WritePlayerEvent(const std::string& name, const nlohmann::json& body) = 0;
};

}  // namespace sdk::backend
