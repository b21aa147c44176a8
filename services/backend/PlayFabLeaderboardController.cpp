/*
 * Reads leaderboards and player statistics from the backend and writes statistics back. Requests
 * pass through WhenAvailable, which either runs them at once or gives the caller the failure
 * answer. Some use the backend's own leaderboard calls and end in AnswerRows; others run a named
 * server function and get JSON, which has to be parsed before its rows or record can be handed on.
 * Results are logged first and then passed to the optional callback, all before the method
 * returns.
 */
#include "services/backend/PlayFabLeaderboardController.h"

#include <exception>

#include "sdk/backend/BackendService.h"
#include "services/PlayFabController.h"

namespace Vantor::PlayFab {

namespace {
constexpr const char* Owner = "PlayFabLeaderboardController";

sdk::backend::IOnlineBackend& Backend() { return *sdk::backend::BackendService::Get(); }

// Makes the log form of the rows, with id, position and value but no names or avatars. Starting
// from array() makes an empty leaderboard log as [] and not as null.
nlohmann::json RowsJson(const std::vector<sdk::backend::LeaderboardEntry>& entries) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& entry : entries)
        rows.push_back({{"PlayFabId", entry.playerId}, {"Position", entry.position}, {"StatValue", entry.statValue}});
    return rows;
}

// The same field rules hold here as for the player's record: an absent field keeps the default,
// and a wrong type or an integer beyond int fails the parse.
constexpr auto ReadText = &LeaderboardStatsData::ReadText;
constexpr auto ReadInt = &LeaderboardStatsData::ReadInt;

// The rows of a "getLeaderboard" answer; none when the answer is not of that shape.
std::optional<std::vector<sdk::backend::LeaderboardEntry>> ParseRows(const nlohmann::json& result) {
    // The order matters: [] on a const object is undefined for an absent key, so contains() goes
    // first.
    if (!result.is_object() || !result.contains("Leaderboard") || !result["Leaderboard"].is_array()) return std::nullopt;
    std::vector<sdk::backend::LeaderboardEntry> rows;
    for (const auto& row : result["Leaderboard"]) {
        // One malformed row rejects the whole answer, so callers never get a list with rows
        // silently missing.
        if (!row.is_object()) return std::nullopt;
        sdk::backend::LeaderboardEntry entry;
        if (!ReadText(row, "PlayFabId", entry.playerId) || !ReadInt(row, "Position", entry.position) ||
            !ReadInt(row, "StatValue", entry.statValue))
            return std::nullopt;
        // A row may come without a profile and then keeps the empty one. A "Profile" that is null
        // is present but no object, so it rejects the answer.
        if (const auto profile = row.find("Profile"); profile != row.end()) {
            if (!profile->is_object() || !ReadText(*profile, "PlayerId", entry.profile.playerId) ||
                !ReadText(*profile, "DisplayName", entry.profile.displayName) ||
                !ReadText(*profile, "AvatarUrl", entry.profile.avatarUrl))
                return std::nullopt;
        }
        rows.push_back(std::move(entry));
    }
    return rows;
}

// A parsed answer without "Version" keeps version 0, which stays distinct from the -1 that
// NotAvailable reports.
struct CustomBoard {
    std::vector<sdk::backend::LeaderboardEntry> rows;
    std::optional<engine::DateTime> reset;
    int version = 0;
};

// A whole "getLeaderboard" answer: rows, version and next reset; none when any part is malformed.
std::optional<CustomBoard> ParseCustomBoard(const nlohmann::json& result) {
    // Rows are checked first, as they are the one required part; version and reset time may be
    // absent.
    auto rows = ParseRows(result);
    if (!rows) return std::nullopt;
    CustomBoard board{std::move(*rows), std::nullopt, 0};
    if (!ReadInt(result, "Version", board.version)) return std::nullopt;
    if (const auto reset = result.find("NextReset"); reset != result.end()) {
        // A "NextReset" that is null or unreadable fails the parse, so an empty reset on a
        // finished board means that the answer named none.
        board.reset = LeaderboardStatsData::ParseUtc(*reset);
        if (!board.reset) return std::nullopt;
    }
    return board;
}

// Runs `send` when the leaderboard is available, else answers `fallback` at once.
template <typename Send, typename Fallback>
void WhenAvailable(Send send, Fallback fallback) {
    // Exactly one of the two runs, and it runs before this returns. The callers' lambdas capture
    // their parameters by reference and rely on that; storing one to run later would leave it with
    // dangling references.
    if (PlayFabController::IsAvailable())
        send();
    else
        fallback();
}
}  // namespace

// Built on the first call and shared from then on. Of the fields named here it asks for display
// name and avatar only, both of which ParseRows reads from a row's profile.
const nlohmann::json& PlayFabLeaderboardController::PlayerProfileViewConstraints() {
    static const nlohmann::json constraints = {{"ShowDisplayName", true}, {"ShowAvatarUrl", true},
                                               {"ShowCreated", false},    {"ShowLastLogin", false},
                                               {"ShowStatistics", false}, {"ShowLinkedAccounts", false}};
    return constraints;
}

// The common failure answer for row requests, also given when the backend reports an error or an
// answer cannot be parsed. The missing rows tell it apart from an empty leaderboard, which arrives
// as an empty list.
void PlayFabLeaderboardController::NotAvailable(const RowsCallback& callback) {
    if (callback) callback(std::nullopt, std::nullopt, -1);
}

// Turns a backend leaderboard result into one log line and one answer. A failed status leaves
// early, so its entries and version are neither logged nor passed on.
void PlayFabLeaderboardController::AnswerRows(const char* method, const sdk::backend::LeaderboardResult& result,
                                              const RowsCallback& callback) {
    if (!result.status.ok) {
        PlayFabController::LogError(Owner, method, result.status.error);
        NotAvailable(callback);
        return;
    }
    PlayFabController::LogResult(Owner, method, {{"Leaderboard", RowsJson(result.entries)}, {"Version", result.version}});
    if (callback) callback(result.entries, result.nextReset, result.version);
}

// Gets the leaderboard from a server function instead of the backend's own call, so success takes
// two checks: the status of the call and the shape of what it returned.
void PlayFabLeaderboardController::GetCustomLeaderboard(const std::string& statisticName, int count,
                                                        std::optional<int> version, RowsCallback callback) {
    WhenAvailable(
        [&] {
            // A missing version is sent as an explicit null, so the "version" key is present in
            // either case.
            const nlohmann::json arguments = {{"statisticName", statisticName},
                                              {"maxResultsCount", count},
                                              {"version", version ? nlohmann::json(*version) : nlohmann::json()},
                                              {"profileConstraints", PlayerProfileViewConstraints()}};
            const auto answer = Backend().ExecuteFunction("getLeaderboard", arguments, true);
            if (!answer.status.ok) {
                PlayFabController::LogError(Owner, "GetCustomLeaderboard", answer.status.error);
                NotAvailable(callback);
                return;
            }
            // An ok status only says that the function ran; its JSON can still have another shape,
            // which is logged as an error and answered as a failure.
            const std::optional<CustomBoard> board = ParseCustomBoard(answer.result);
            if (!board) {
                PlayFabController::LogError(Owner, "GetCustomLeaderboard", "the answer is not a leaderboard");
                NotAvailable(callback);
                return;
            }
            PlayFabController::LogResult(Owner, "GetCustomLeaderboard", answer.result);
            if (callback) callback(board->rows, board->reset, board->version);
        },
        [&] { NotAvailable(callback); });
}

void PlayFabLeaderboardController::GetLeaderboardAroundPlayer(const std::string& statisticName, int count,
                                                              std::optional<int> version, RowsCallback callback) {
    WhenAvailable(
        [&] {
            // The backend call finishes before AnswerRows starts, since its result is an argument;
            // a missing version is passed on as an empty optional.
            AnswerRows("GetLeaderboardAroundPlayer", Backend().GetLeaderboardAroundPlayer(statisticName, count, version),
                       callback);
        },
        [&] { NotAvailable(callback); });
}

void PlayFabLeaderboardController::GetFriendLeaderboard(const std::string& statisticName, int count,
                                                        std::optional<int> version, bool includeFacebook,
                                                        RowsCallback callback) {
    WhenAvailable(
        [&] {
            // includeFacebook is handed through unchanged, and failures take the same path as for
            // the other row requests.
            AnswerRows("GetFriendLeaderboard",
                       Backend().GetFriendLeaderboard(statisticName, count, version, includeFacebook), callback);
        },
        [&] { NotAvailable(callback); });
}

void PlayFabLeaderboardController::GetFriendLeaderboardAroundPlayer(const std::string& statisticName, int count,
                                                                    std::optional<int> version, bool includeFacebook,
                                                                    RowsCallback callback) {
    WhenAvailable(
        [&] {
            AnswerRows("GetFriendLeaderboardAroundPlayer",
                       Backend().GetFriendLeaderboardAroundPlayer(statisticName, count, version, includeFacebook),
                       callback);
        },
        [&] { NotAvailable(callback); });
}

void PlayFabLeaderboardController::GetLeaderboard(const std::string& statisticName, int count,
                                                  std::optional<int> version, RowsCallback callback) {
    WhenAvailable(
        [&] {
            // An exception from the backend call is logged and answered like a failed status, so
            // the caller gets the usual empty answer instead of having to catch it.
            try {
                AnswerRows("GetLeaderboard", Backend().GetLeaderboard(statisticName, 0, count, version), callback);
            } catch (const std::exception& e) {
                PlayFabController::LogError(Owner, "GetLeaderboard", e.what());
                NotAvailable(callback);
            }
        },
        [&] { NotAvailable(callback); });
}

// Gets the player's own entries as one record instead of rows. Unavailability, a failed call and
// an unreadable record all reach the callback as none; only the log tells the last two apart.
void PlayFabLeaderboardController::GetPlayerLeaderboard(
    const std::string& statisticName, std::function<void(std::optional<LeaderboardStatsData>)> callback) {
    WhenAvailable(
        [&] {
            // Asks for two versions, which are the running week and the one before it in the
            // record's Stats.
            const auto answer = Backend().ExecuteFunction(
                "getPlayerLeaderboard", {{"statisticName", statisticName}, {"countVersions", 2}}, true);
            if (!answer.status.ok) {
                PlayFabController::LogError(Owner, "GetPlayerLeaderboard", answer.status.error);
                if (callback) callback(std::nullopt);
                return;
            }
            // FromJson gives none for a malformed answer. The callback below takes the optional as
            // it is, so both outcomes share that one call.
            const std::optional<LeaderboardStatsData> record = LeaderboardStatsData::FromJson(answer.result);
            if (record)
                PlayFabController::LogResult(Owner, "GetPlayerLeaderboard", answer.result);
            else
                PlayFabController::LogError(Owner, "GetPlayerLeaderboard", "the answer is not a player record");
            if (callback) callback(record);
        },
        [&] {
            if (callback) callback(std::nullopt);
        });
}

void PlayFabLeaderboardController::GetPlayerStatistics(
    std::function<void(std::optional<std::vector<sdk::backend::StatisticValue>>)> callback) {
    WhenAvailable(
        [&] {
            // Kept non-const so that the values can be moved out at the end.
            auto answer = Backend().GetPlayerStatistics();
            if (!answer.status.ok) {
                PlayFabController::LogError(Owner, "GetPlayerStatistics", answer.status.error);
                if (callback) callback(std::nullopt);
                return;
            }
            // The log copy has to be built before the values are moved into the callback; after
            // the move the list can no longer be relied on.
            nlohmann::json values = nlohmann::json::array();
            for (const auto& value : answer.values)
                values.push_back({{"StatisticName", value.name}, {"Value", value.value}, {"Version", value.version}});
            PlayFabController::LogResult(Owner, "GetPlayerStatistics", values);
            if (callback) callback(std::move(answer.values));
        },
        [&] {
            if (callback) callback(std::nullopt);
        });
}

void PlayFabLeaderboardController::UpdatePlayerStatistics(const std::string& statisticName, int value,
                                                          Callback callback) {
    // Wraps the single value as a list of one pair, so that sending, logging and answering stay in
    // the overload that takes pairs.
    UpdatePlayerStatistics(std::vector<std::pair<std::string, int>>{{statisticName, value}}, std::move(callback));
}

void PlayFabLeaderboardController::UpdatePlayerStatistics(const std::string& statisticName,
                                                          const std::vector<int>& values, Callback callback) {
    // Repeats the name for each value and keeps order and duplicates: values 3 and 5 become (name,
    // 3) and (name, 5). With no values an empty list is still passed on.
    std::vector<std::pair<std::string, int>> stats;
    for (int value : values) stats.emplace_back(statisticName, value);
    UpdatePlayerStatistics(stats, std::move(callback));
}

// The other two overloads end here. The whole list goes out in one backend call with one status,
// so the callback cannot tell which entry failed.
void PlayFabLeaderboardController::UpdatePlayerStatistics(const std::vector<std::pair<std::string, int>>& stats,
                                                          Callback callback) {
    WhenAvailable(
        [&] {
            const auto status = Backend().UpdateStatistics(stats);
            if (status.ok) {
                // The list is put together for the log only, and only once the update has
                // succeeded.
                nlohmann::json sent = nlohmann::json::array();
                for (const auto& [name, value] : stats) sent.push_back({{"StatisticName", name}, {"Value", value}});
                PlayFabController::LogResult(Owner, "UpdatePlayerStatistics", sent);
            } else {
                PlayFabController::LogError(Owner, "UpdatePlayerStatistics", status.error);
            }
            if (callback) callback(status.ok);
        },
        [&] {
            // The caller gets the same false as for a refused update, but here nothing was sent
            // and nothing is logged.
            if (callback) callback(false);
        });
}

void PlayFabLeaderboardController::ClearPlayerStatistic(const std::string& statisticName, Callback callback) {
    WhenAvailable(
        [&] {
            // Clearing is done by a server function. Its result is logged without being parsed, so
            // success depends on the call's status alone.
            const auto answer = Backend().ExecuteFunction("clearPlayerStatistic", {{"statisticName", statisticName}}, true);
            if (answer.status.ok)
                PlayFabController::LogResult(Owner, "ClearPlayerStatistic", answer.result);
            else
                PlayFabController::LogError(Owner, "ClearPlayerStatistic", answer.status.error);
            if (callback) callback(answer.status.ok);
        },
        [&] {
            if (callback) callback(false);
        });
}

}  // namespace Vantor::PlayFab
