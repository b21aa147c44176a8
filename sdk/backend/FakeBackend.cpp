/*
 * Puts a recording and failing layer in front of an in-memory LocalBackend. A request first passes
 * through Fails, which notes its name and looks it up in `failing`; only when it is not listed
 * does it reach `_local`, so the real rules and error codes still apply. Calls that `_local` makes
 * to its own methods are not recorded here.
 */
#include "sdk/backend/FakeBackend.h"

#include <algorithm>

namespace sdk::backend {

// SQLite opens ":memory:" as a private database without a file, so each fake starts with fresh
// tables and simulated players. An empty clock falls back to the engine's.
FakeBackend::FakeBackend(LocalBackend::UtcClock utcNow) : _local(":memory:", std::move(utcNow)) {}

// Counts attempts, including those scripted to fail.
int FakeBackend::Count(const std::string& operation) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), operation));
}

// Records before it checks, so it must run exactly once per request; a second call would count the
// request twice. A listed operation keeps failing until its name is taken out of `failing`.
bool FakeBackend::Fails(const char* operation) {
    calls.emplace_back(operation);
    return failing.count(operation) > 0;
}

// A scripted failure never reaches `_local`, so the login state stays as it was.
LoginResult FakeBackend::LoginWithDeviceId(const DeviceInfo& device, bool create) {
    return Fails("LoginWithDeviceId") ? Failed<LoginResult>() : _local.LoginWithDeviceId(device, create);
}

LoginResult FakeBackend::LoginWithSocialToken(const std::string& token, bool create) {
    return Fails("LoginWithSocialToken") ? Failed<LoginResult>() : _local.LoginWithSocialToken(token, create);
}

// Has no status to return, so it is recorded directly and cannot be scripted to fail.
void FakeBackend::Logout() {
    calls.emplace_back("Logout");
    _local.Logout();
}

Status FakeBackend::LinkDeviceId(const DeviceInfo& device, bool force) {
    return Fails("LinkDeviceId") ? Status::Fail("ScriptedFailure") : _local.LinkDeviceId(device, force);
}

Status FakeBackend::LinkSocialAccount(const std::string& token, bool force) {
    return Fails("LinkSocialAccount") ? Status::Fail("ScriptedFailure") : _local.LinkSocialAccount(token, force);
}

Status FakeBackend::UnlinkSocialAccount() {
    return Fails("UnlinkSocialAccount") ? Status::Fail("ScriptedFailure") : _local.UnlinkSocialAccount();
}

AccountInfo FakeBackend::GetAccountInfo() {
    return Fails("GetAccountInfo") ? Failed<AccountInfo>() : _local.GetAccountInfo();
}

Status FakeBackend::SetDisplayName(const std::string& name) {
    return Fails("SetDisplayName") ? Status::Fail("ScriptedFailure") : _local.SetDisplayName(name);
}

Status FakeBackend::SetAvatarUrl(const std::string& url) {
    return Fails("SetAvatarUrl") ? Status::Fail("ScriptedFailure") : _local.SetAvatarUrl(url);
}

// `sentStatistics` grows only after `_local` accepted the whole request, so refused or failed
// updates show up in `calls` alone. Values are kept as sent, not as totals.
Status FakeBackend::UpdateStatistics(const std::vector<std::pair<std::string, int>>& values) {
    if (Fails("UpdateStatistics")) return Status::Fail("ScriptedFailure");
    const Status status = _local.UpdateStatistics(values);
    if (status.ok) sentStatistics.insert(sentStatistics.end(), values.begin(), values.end());
    return status;
}

StatisticsResult FakeBackend::GetPlayerStatistics() {
    return Fails("GetPlayerStatistics") ? Failed<StatisticsResult>() : _local.GetPlayerStatistics();
}

LeaderboardResult FakeBackend::GetLeaderboard(const std::string& statistic, int start, int count,
                                              std::optional<int> version) {
    return Fails("GetLeaderboard") ? Failed<LeaderboardResult>() : _local.GetLeaderboard(statistic, start, count, version);
}

LeaderboardResult FakeBackend::GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                          std::optional<int> version) {
    return Fails("GetLeaderboardAroundPlayer") ? Failed<LeaderboardResult>()
                                               : _local.GetLeaderboardAroundPlayer(statistic, count, version);
}

LeaderboardResult FakeBackend::GetFriendLeaderboard(const std::string& statistic, int count, std::optional<int> version,
                                                    bool includeSocialFriends) {
    return Fails("GetFriendLeaderboard") ? Failed<LeaderboardResult>()
                                         : _local.GetFriendLeaderboard(statistic, count, version, includeSocialFriends);
}

LeaderboardResult FakeBackend::GetFriendLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                                std::optional<int> version, bool includeSocialFriends) {
    return Fails("GetFriendLeaderboardAroundPlayer")
               ? Failed<LeaderboardResult>()
               : _local.GetFriendLeaderboardAroundPlayer(statistic, count, version, includeSocialFriends);
}

// Answers are chosen in order: scripted failure, scripted result, then the local implementation.
FunctionResult FakeBackend::ExecuteFunction(const std::string& name, const nlohmann::json& arguments,
                                            bool generatePlayStreamEvent) {
    // Kept even when the call then fails, so tests can check the arguments of failed attempts.
    functionCalls.emplace_back(name, arguments);
    // Either "ExecuteFunction" fails all functions or a single function's name fails just that
    // one. `calls` receives "ExecuteFunction" in both cases, never the function's name.
    if (Fails("ExecuteFunction") || failing.count(name)) return Failed<FunctionResult>();
    // A scripted result skips the login and argument checks of the local backend.
    if (const auto scripted = functionResults.find(name); scripted != functionResults.end())
        return {Status::Ok(), scripted->second};
    return _local.ExecuteFunction(name, arguments, generatePlayStreamEvent);
}

InventoryResult FakeBackend::GetUserInventory() {
    return Fails("GetUserInventory") ? Failed<InventoryResult>() : _local.GetUserInventory();
}

ConsumeResult FakeBackend::ConsumeItem(const std::string& itemInstanceId, int count) {
    return Fails("ConsumeItem") ? Failed<ConsumeResult>() : _local.ConsumeItem(itemInstanceId, count);
}

// The prefix tells events from server functions in the shared list: an event "open" is kept as
// "WriteTitleEvent:open".
Status FakeBackend::WriteTitleEvent(const std::string& name, const nlohmann::json& body) {
    functionCalls.emplace_back("WriteTitleEvent:" + name, body);
    return Fails("WriteTitleEvent") ? Status::Fail("ScriptedFailure") : _local.WriteTitleEvent(name, body);
}

Status FakeBackend::WritePlayerEvent(const std::string& name, const nlohmann::json& body) {
    functionCalls.emplace_back("WritePlayerEvent:" + name, body);
    return Fails("WritePlayerEvent") ? Status::Fail("ScriptedFailure") : _local.WritePlayerEvent(name, body);
}

}  // namespace sdk::backend
