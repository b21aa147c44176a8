/*
 * Lets a test steer and inspect a backend through plain public containers. The test fills
 * `failing` and `functionResults` before a request, then reads `calls`, `sentStatistics` and
 * `functionCalls` after it. What is not scripted runs against the private LocalBackend, which also
 * holds the login state.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sdk/backend/LocalBackend.h"

namespace sdk::backend {

// Scripted backend for tests: an in-memory local backend that records every request by its
// operation name, fails the operations listed in `failing` ("ScriptedFailure"), and answers a
// server function from `functionResults` when one is given.
class FakeBackend : public IOnlineBackend {
public:
    // An own clock lets a test move time across a week's end and see a new statistic version.
    explicit FakeBackend(LocalBackend::UtcClock utcNow = {});

    // Holds method names such as "GetLeaderboard", or a server function's name.
    std::set<std::string> failing;
    // Keyed by function name; the value is returned as the result with an ok status.
    std::map<std::string, nlohmann::json> functionResults;
    // Method names in call order, repeats included; IsLoggedIn and PlayerId leave no entry.
    std::vector<std::string> calls;
    // Name and amount pairs of successful updates, in order.
    std::vector<std::pair<std::string, int>> sentStatistics;
    // Function names with their arguments, and event names with a prefix and their body.
    std::vector<std::pair<std::string, nlohmann::json>> functionCalls;

    // Requests made through this reference bypass the recording and the scripted failures, which
    // suits preparing data.
    LocalBackend& Local() { return _local; }
    int Count(const std::string& operation) const;

    LoginResult LoginWithDeviceId(const DeviceInfo& device, bool create) override;
    LoginResult LoginWithSocialToken(const std::string& token, bool create) override;
    void Logout() override;
    bool IsLoggedIn() const override { return _local.IsLoggedIn(); }
    std::string PlayerId() const override { return _local.PlayerId(); }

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

private:
    // Records the call; true when it is scripted to fail.
    bool Fails(const char* operation);
    // Works for any result type with a `status` member; the other fields keep their defaults, such
    // as -1 remaining uses in ConsumeResult.
    template <typename Result>
    static Result Failed() {
        Result result;
        result.status = Status::Fail("ScriptedFailure");
        return result;
    }

    LocalBackend _local;
};

}  // namespace sdk::backend
