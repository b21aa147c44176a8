#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };
const char* ToString(LoadSceneMode mode);
bool TryParse(std::string_view text, LoadSceneMode& out);

// Scenes registered by name and build index with a builder that creates their root objects
// (objects made with GameObject::Create while it runs belong to that scene; their Awake and
// OnEnable run when the scene activates, after the whole builder).
class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    static void Register(std::string name, int buildIndex, Builder builder);
    static bool IsRegistered(std::string_view name);
    static std::optional<int> BuildIndexOf(std::string_view name);

    // Null (and an error logged) for a scene that is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Loads and activates at once (tests and tools).
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads in the next frame; null when the scene is not loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes in load order (not counting the one kept across loads).
    static int SceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // The scene that holds objects kept across loads ("DontDestroyOnLoad").
    static Scene DontDestroyOnLoadScene();

    static inline Event<Scene, LoadSceneMode> SceneLoaded;
    static inline Event<Scene> SceneUnloaded;
    static inline Event<Scene, Scene> ActiveSceneChanged; // (old, new)

    // Engine internals: runs pending operations at the start of a frame; Reset forgets
    // registrations, operations and listeners.
    static void ProcessOperations();
    static void Reset();
};

} // namespace engine
