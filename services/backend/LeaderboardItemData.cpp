/*
 * Builds leaderboard rows from two sources: an entry of a backend leaderboard, or one stat of a
 * player's own record. The entry constructors delegate to one another, so the shared fields are
 * copied in one place and the longer forms only add the version or reset time. Both sources take
 * the shown name from GetUserName.
 */
#include "services/backend/LeaderboardItemData.h"

namespace Vantor::PlayFab {

LeaderboardItemData::LeaderboardItemData(const sdk::backend::LeaderboardEntry& entry)
    : PlayFabId(entry.playerId),
      UserName(GetUserName(entry.playerId, entry.profile.displayName)),
      AvatarUrl(entry.profile.avatarUrl),
      Position(entry.position),
      Score(entry.statValue) {}

LeaderboardItemData::LeaderboardItemData(const sdk::backend::LeaderboardEntry& entry, int version)
    : LeaderboardItemData(entry) {
    // A delegating constructor may not initialize members itself, so the version is assigned
    // afterwards, over the default 0.
    Version = version;
}

LeaderboardItemData::LeaderboardItemData(const sdk::backend::LeaderboardEntry& entry,
                                         std::optional<engine::DateTime> resetTime)
    : LeaderboardItemData(entry) {
    ResetTime = resetTime;
}

LeaderboardItemData::LeaderboardItemData(const sdk::backend::LeaderboardEntry& entry, int version,
                                         std::optional<engine::DateTime> resetTime)
    : LeaderboardItemData(entry, version) {
    ResetTime = resetTime;
}

// A record without a profile still makes a row: the avatar stays empty and the name comes from the
// id.
LeaderboardItemData::LeaderboardItemData(const LeaderboardStatsData& record, const LeaderboardStatsData::Stat& stat,
                                         const std::optional<LeaderboardStatsData::Profile>& profile)
    : PlayFabId(record.PlayFabId),
      ResetTime(record.ResetTime),
      UserName(GetUserName(record.PlayFabId, profile ? profile->DisplayName : std::string())),
      AvatarUrl(profile ? profile->AvatarUrl : std::string()),
      Position(stat.Position),
      Score(stat.StatValue),
      Version(stat.Version) {}

std::string LeaderboardItemData::GetUserName(const std::string& playFabId, const std::string& displayName) {
    if (!displayName.empty()) return displayName;
    // substr stops at the end of the text, so a shorter id is used whole: "A1B2C3" gives
    // "Player_A1B", "A1" gives "Player_A1".
    return "Player_" + playFabId.substr(0, 3);
}

}  // namespace Vantor::PlayFab
