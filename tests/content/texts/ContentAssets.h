#pragma once
// Reading the packed content from the source tree's assets folder.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <nlohmann/json.hpp>
#include "TestPaths.h"

namespace content_test {

inline std::filesystem::path ResourcesDir() { return std::filesystem::path(PELLOW_ASSETS_DIR) / "Resources"; }

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A JSON asset by its resources path ("Configs/RemoteConfig"); null when missing or unreadable.
inline nlohmann::json ReadJsonAsset(const std::string& path) {
    const auto file = ResourcesDir() / (path + ".json");
    if (!std::filesystem::exists(file)) return nullptr;
    return nlohmann::json::parse(ReadText(file), nullptr, false);
}

// Location index -> number of levels, for every level file of a language over all balances
// (the smallest count when balances differ).
inline std::map<int, int> LocationLevelCounts(const std::string& language) {
    std::map<int, int> counts;
    const auto root = ResourcesDir() / "Locations" / language;
    if (!std::filesystem::exists(root)) return counts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const auto location = nlohmann::json::parse(ReadText(entry.path()), nullptr, false);
        if (!location.is_object() || !location.contains("location_index")) continue;
        const int index = location["location_index"].get<int>();
        const int levels = int(location.value("levels", nlohmann::json::array()).size());
        const auto it = counts.find(index);
        counts[index] = it == counts.end() ? levels : std::min(it->second, levels);
    }
    return counts;
}

}  // namespace content_test
