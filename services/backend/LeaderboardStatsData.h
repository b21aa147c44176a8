#pragma once
// The record that the "getPlayerLeaderboard" server function answers: the player's entries of
// the running week and of the week before.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace Vantor::PlayFab {

struct LeaderboardStatsData {
    struct Profile {
        std::string PlayerId;
        std::string DisplayName;
        std::string AvatarUrl;
    };
    struct Stat {
        int Position = 0;
        int StatValue = 0;
        int Version = 0;
    };

    std::string PlayFabId;
    std::optional<Profile> PlayerProfile;
    std::optional<engine::DateTime> ResetTime;  // UTC
    std::vector<Stat> Stats;                    // the running week first

    // None when the text is not such a record, or a field of it has another type.
    static std::optional<LeaderboardStatsData> FromJson(const nlohmann::json& json);
    // The backend's UTC time text ("2024-05-20T00:00:00.000Z"); none when unreadable.
    static std::optional<engine::DateTime> ParseUtc(const nlohmann::json& value);

    // Readers of an answer's fields: an absent field leaves `out` as it is; false for a field of
    // another type (or an integer beyond int).
    static bool ReadText(const nlohmann::json& object, const char* name, std::string& out);
    static bool ReadInt(const nlohmann::json& object, const char* name, int& out);
};

}  // namespace Vantor::PlayFab
