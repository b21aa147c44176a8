#pragma once
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class ClockSource;
class PrefsStore;

// The phases of one frame, in order. Systems of other engine parts (event system, layout,
// rendering, audio) register for a phase and run there without editing the loop.
enum class FramePhase {
    Begin = 0,      // after time advanced, scene operations and asset loads ran
    Input,          // platform events and the UI event system
    Update,         // Start of new behaviours, then Update
    Routines,       // routines waiting for a frame, seconds or a condition
    Tweens,         // the tween manager
    LateUpdate,
    Layout,
    Render,
    EndOfFrame,     // routines waiting for the end of the frame
    Destroy,        // deferred destroys
    Count
};
const char* ToString(FramePhase phase);

struct EngineOptions {
    bool headless = true;
    std::shared_ptr<ClockSource> clock;      // null: the system clock
    std::unique_ptr<PrefsStore> prefs;       // null: SQLite store in the data folder
    std::string dataDir;                     // empty: $XDG_DATA_HOME/pellow (or --data-dir)
    std::string resourcesRoot;               // empty: the packed assets' Resources folder
    int randomSeed = 0;                      // 0: seeded from the clock
};

// The frame loop. One engine runs per process; tests start one through testing::World.
class Engine {
public:
    using System = std::function<void()>;
    using SystemId = int;

    static void Start(EngineOptions options);
    // Destroys every object and scene, runs the Stopping listeners and resets the engine state.
    static void Shutdown();
    static bool IsRunning();
    // True while Shutdown tears the objects down: services must not create new ones then.
    static bool IsStopping();

    // Runs one frame that lasted `unscaledDelta` seconds of real time.
    static void Frame(double unscaledDelta);
    // Desktop loop: frames by the real clock at the target frame rate until Application::Quit
    // (or `maxSeconds` of real time, when above 0). Headless, frames of 1/60 s run as fast as they
    // compute until `maxSeconds` of game time have passed, with the clock moving in step.
    static void Run(double maxSeconds = 0.0);

    // Systems of one phase run in ascending `order`, then in registration order.
    static SystemId AddSystem(FramePhase phase, System system, int order = 0, std::string name = {});
    static void RemoveSystem(SystemId id);

    // Application notifications to every awakened behaviour.
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    // OnApplicationQuit to every behaviour, then PlayerPrefs::Save; Run stops after the frame.
    static void SendApplicationQuit();

    // Raised by Shutdown before the state is cleared (statics of game code can reset here).
    static inline Event<> Stopping;
};

} // namespace engine
