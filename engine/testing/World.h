#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Vector2.h"
#include "engine/testing/FakeClock.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {
class MemoryPrefsStore;
class PrefsStore;
class GameObject;
class Renderer;
}

namespace engine::testing {

struct WorldOptions {
    double frameTime = 1.0 / 60.0;
    // Local wall time at start (a Wednesday) and the fixed time zone (UTC+3).
    DateTime start = DateTime(2024, 5, 15, 12, 0, 0, 0, DateTimeKind::Local);
    int utcOffsetMinutes = 180;
    // Empty: the packed assets' Resources folder.
    std::string resourcesRoot;
    int randomSeed = 12345;
    // Log lines of this level and above also go to stderr.
    LogType consoleLevel = LogType::Error;
    // A data folder of the caller's, kept at the end (empty: a temporary one, removed).
    std::string dataDir;
    // The saved-data store, made once the data folder is known (none: an in-memory store).
    std::function<std::unique_ptr<PrefsStore>(const std::filesystem::path& dataDir)> prefs;
};

// The engine started headless for one test: fake clock, in-memory saved data, a temporary data
// folder (removed at the end), and recorders. One World at a time.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs frames of the fixed frame time.
    void Step(int frames = 1);
    // Runs frames until at least `seconds` have passed (rounded up to whole frames).
    void Advance(double seconds);
    double FrameTime() const { return options_.frameTime; }
    FakeClock& GetClock() { return *clock_; }

    const std::filesystem::path& DataPath() const { return dataPath_; }
    // The in-memory store (not there when the options gave a store of their own).
    MemoryPrefsStore& Prefs() { return *prefs_; }

    // Log lines written since the start (or the last ClearLogs).
    const std::vector<LogEntry>& Logs() const { return logs_; }
    bool HasLog(std::string_view substring) const;
    bool HasLog(LogType type, std::string_view substring) const;
    int CountLogs(LogType type) const;
    void ClearLogs() { logs_.clear(); }
    const std::vector<std::string>& OpenedUrls() const { return urls_; }

    // Pointer input at screen pixels (origin bottom-left); each runs one frame.
    void PointerDown(Vector2 screenPoint);
    void PointerMove(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);
    // Down and up at the centre of the object's rect on the screen.
    void Tap(const GameObject* object);
    // Down at the first point, a move to each next one, up at the last.
    void Drag(const std::vector<Vector2>& points);
    // Clips started on audio sources, in order.
    struct PlayedSound {
        std::string clip;
        float volume = 1.0f;
    };
    const std::vector<PlayedSound>& PlayedSounds() const { return sounds_; }
    void ClearPlayedSounds() { sounds_.clear(); }
    // The null renderer (1080x1920) unless an offscreen SDL renderer was asked for (false when SDL
    // cannot make one).
    Renderer& GetRenderer() { return *renderer_; }
    bool UseOffscreenRenderer(int width, int height);

    // A helper kept for the world's lifetime (recorders of other parts of the game), made on first
    // use: its constructor hooks in, its destructor unhooks. Destroyed before the engine stops.
    template <class T>
    T& Recorder()
    {
        auto& slot = extensions_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).value;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        T value;
    };

    WorldOptions options_;
    std::shared_ptr<FakeClock> clock_;
    MemoryPrefsStore* prefs_ = nullptr;
    std::filesystem::path dataPath_;
    std::vector<LogEntry> logs_;
    std::vector<std::string> urls_;
    std::vector<PlayedSound> sounds_;
    std::unique_ptr<Renderer> renderer_;
    std::uint64_t soundToken_ = 0;
    int sinkId_ = 0;
    std::map<std::type_index, std::shared_ptr<HolderBase>> extensions_;
};

} // namespace engine::testing
