#pragma once
#include "engine/platform/ResourceRequest.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Packed assets by path under the Resources root: "Configs/RemoteConfig" is
// <root>/Configs/RemoteConfig.json (the extension is found). Missing assets are answered with none.
class Resources {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // Packed assets folder (the parent of Resources: fonts and the like).
    static std::filesystem::path AssetsRoot();

    static std::optional<std::string> LoadText(std::string_view path);
    // Parsed JSON; none when missing or malformed (malformed is logged as an error).
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view path);
    // The file of an asset, trying the given extensions in order (e.g. {".png"}).
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         const std::vector<std::string>& extensions = {".json", ".txt", ""});
    static bool Exists(std::string_view path);
    // Files directly under a folder of the root, by asset path without extension, sorted.
    static std::vector<std::string> List(std::string_view folder);

    // Runs the prefab registered at `path` under `parent`; null when none.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static bool HasPrefab(std::string_view path);

    // Completes in a later frame (text and prefab assets).
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
    static int PendingLoads();

    // Engine internals: finishes the loads requested before this frame.
    static void ProcessLoads();
    static void Reset();
};

} // namespace engine
