#pragma once
// One row of the weekly leaderboard, as the controller and the leaderboard windows use it.
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "sdk/backend/IOnlineBackend.h"
#include "services/backend/LeaderboardStatsData.h"

namespace Vantor::PlayFab {

struct LeaderboardItemData {
    std::string PlayFabId;
    std::optional<engine::DateTime> ResetTime;
    std::string UserName;
    std::string AvatarUrl;
    int Position = 0;  // 0-based place
    int Score = 0;
    int Version = 0;

    LeaderboardItemData() = default;
    explicit LeaderboardItemData(const sdk::backend::LeaderboardEntry& entry);
    LeaderboardItemData(const sdk::backend::LeaderboardEntry& entry, int version);
    LeaderboardItemData(const sdk::backend::LeaderboardEntry& entry, std::optional<engine::DateTime> resetTime);
    LeaderboardItemData(const sdk::backend::LeaderboardEntry& entry, int version,
                        std::optional<engine::DateTime> resetTime);
    LeaderboardItemData(const LeaderboardStatsData& record, const LeaderboardStatsData::Stat& stat,
                        const std::optional<LeaderboardStatsData::Profile>& profile);

    // The display name, else "Player_" and the first three characters of the id.
    static std::string GetUserName(const std::string& playFabId, const std::string& displayName);
    static const std::string& GetAvatarUrl(const std::string& avatarUrl) { return avatarUrl; }
};

}  // namespace Vantor::PlayFab
