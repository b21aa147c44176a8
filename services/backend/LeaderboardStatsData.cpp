#include "services/backend/LeaderboardStatsData.h"

namespace Vantor::PlayFab {

namespace {
std::string Text(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Int(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}
}  // namespace

std::optional<engine::DateTime> LeaderboardStatsData::ParseUtc(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    engine::DateTime parsed;
    if (!engine::DateTime::TryParseExact(value.get<std::string>(), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'", parsed,
                                         engine::DateTimeKind::Utc))
        return std::nullopt;
    return parsed;
}

std::optional<LeaderboardStatsData> LeaderboardStatsData::FromJson(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("Stats") || !json["Stats"].is_array()) return std::nullopt;
    LeaderboardStatsData data;
    data.PlayFabId = Text(json, "PlayFabId");
    if (const auto profile = json.find("PlayerProfile"); profile != json.end() && profile->is_object())
        data.PlayerProfile = Profile{Text(*profile, "PlayerId"), Text(*profile, "DisplayName"), Text(*profile, "AvatarUrl")};
    if (json.contains("ResetTime")) data.ResetTime = ParseUtc(json["ResetTime"]);
    for (const auto& stat : json["Stats"]) {
        if (!stat.is_object()) return std::nullopt;
        data.Stats.push_back({Int(stat, "Position"), Int(stat, "StatValue"), Int(stat, "Version")});
    }
    return data;
}

}  // namespace Vantor::PlayFab
