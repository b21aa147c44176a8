#pragma once
// Statistic and leaderboard operations of the online backend and the game's three server
// functions. Every operation asks PlayFabController::IsAvailable first: when the leaderboard is
// off or logged out nothing is sent and the callback gets the not-available answer at once.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "sdk/backend/IOnlineBackend.h"
#include "services/backend/LeaderboardStatsData.h"

namespace Vantor::PlayFab {

class PlayFabLeaderboardController {
public:
    using Rows = std::optional<std::vector<sdk::backend::LeaderboardEntry>>;
    // rows (none when not available), next reset (UTC), version (-1 when not available).
    using RowsCallback = std::function<void(const Rows&, std::optional<engine::DateTime>, int)>;
    using Callback = std::function<void(bool)>;

    // Display name and avatar URL on, every other profile part off.
    static const nlohmann::json& PlayerProfileViewConstraints();

    static void GetCustomLeaderboard(const std::string& statisticName, int count, std::optional<int> version,
                                     RowsCallback callback);
    static void GetLeaderboardAroundPlayer(const std::string& statisticName, int count, std::optional<int> version,
                                           RowsCallback callback);
    static void GetFriendLeaderboard(const std::string& statisticName, int count, std::optional<int> version,
                                     bool includeFacebook, RowsCallback callback);
    static void GetFriendLeaderboardAroundPlayer(const std::string& statisticName, int count, std::optional<int> version,
                                                 bool includeFacebook, RowsCallback callback);
    static void GetLeaderboard(const std::string& statisticName, int count, std::optional<int> version,
                               RowsCallback callback);
    static void GetPlayerLeaderboard(const std::string& statisticName,
                                     std::function<void(std::optional<LeaderboardStatsData>)> callback);
    static void GetPlayerStatistics(std::function<void(std::optional<std::vector<sdk::backend::StatisticValue>>)> callback);
    static void UpdatePlayerStatistics(const std::string& statisticName, int value, Callback callback);
    static void UpdatePlayerStatistics(const std::vector<std::pair<std::string, int>>& stats, Callback callback);
    static void UpdatePlayerStatistics(const std::string& statisticName, const std::vector<int>& values,
                                       Callback callback);
    static void ClearPlayerStatistic(const std::string& statisticName, Callback callback);

private:
    static void AnswerRows(const char* method, const sdk::backend::LeaderboardResult& result, const RowsCallback& callback);
    static void NotAvailable(const RowsCallback& callback);
};

}  // namespace Vantor::PlayFab
