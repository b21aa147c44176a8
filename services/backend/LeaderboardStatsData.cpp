/*
 * Reads a player's leaderboard record from JSON, strictly: an optional field may be absent, but
 * one that is present with the wrong type rejects the whole record. FromJson walks the record and
 * leaves the single fields to ReadText, ReadInt and ParseUtc. The two readers are also used for
 * other leaderboard answers, so a change to their rules reaches those too.
 */
#include "services/backend/LeaderboardStatsData.h"

#include <limits>

namespace Vantor::PlayFab {

bool LeaderboardStatsData::ReadText(const nlohmann::json& object, const char* name, std::string& out) {
    const auto it = object.find(name);
    if (it == object.end()) return true;
    // A JSON null counts as present, so it is refused here and not treated as absent.
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool LeaderboardStatsData::ReadInt(const nlohmann::json& object, const char* name, int& out) {
    const auto it = object.find(name);
    if (it == object.end()) return true;
    // Unsigned values have to be tested first, since is_number_integer() is true for them as well.
    // Read as long long, 18446744073709551615 would turn into -1 and pass the range check below;
    // here it is refused, as is 3000000000.
    if (it->is_number_unsigned()) {
        const auto value = it->get<unsigned long long>();
        if (value > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(value);
        return true;
    }
    // Floating-point numbers are refused even when whole, such as 5.0.
    if (!it->is_number_integer()) return false;
    const auto value = it->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

std::optional<engine::DateTime> LeaderboardStatsData::ParseUtc(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    engine::DateTime parsed;
    if (!engine::DateTime::TryParseExact(value.get<std::string>(), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'", parsed,
                                         engine::DateTimeKind::Utc))
        return std::nullopt;
    return parsed;
}

std::optional<LeaderboardStatsData> LeaderboardStatsData::FromJson(const nlohmann::json& json) {
    // contains() has to come before [], because reading an absent key of a const object is
    // undefined. An empty "Stats" array is accepted and gives a record without stats.
    if (!json.is_object() || !json.contains("Stats") || !json["Stats"].is_array()) return std::nullopt;
    LeaderboardStatsData data;
    if (!ReadText(json, "PlayFabId", data.PlayFabId)) return std::nullopt;
    if (const auto profile = json.find("PlayerProfile"); profile != json.end()) {
        Profile read;
        if (!profile->is_object() || !ReadText(*profile, "PlayerId", read.PlayerId) ||
            !ReadText(*profile, "DisplayName", read.DisplayName) || !ReadText(*profile, "AvatarUrl", read.AvatarUrl))
            return std::nullopt;
        data.PlayerProfile = read;
    }
    if (const auto reset = json.find("ResetTime"); reset != json.end()) {
        data.ResetTime = ParseUtc(*reset);
        // An unreadable time rejects the record, so an empty ResetTime in a result means that the
        // field was absent.
        if (!data.ResetTime) return std::nullopt;
    }
    for (const auto& stat : json["Stats"]) {
        Stat read;
        if (!stat.is_object() || !ReadInt(stat, "Position", read.Position) ||
            !ReadInt(stat, "StatValue", read.StatValue) || !ReadInt(stat, "Version", read.Version))
            return std::nullopt;
        data.Stats.push_back(read);
    }
    return data;
}

}  // namespace Vantor::PlayFab
