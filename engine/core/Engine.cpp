/*
 * Runs the engine from start to shutdown. Start prepares the services, Frame advances them by one
 * step in a fixed order, and Run repeats Frame until a quit has been sent or a time limit is
 * reached. Added systems are kept per phase, sorted by order, and run between the built-in steps.
 * The flags in the shared state tie this together: a sent quit ends the loops, but the services
 * stay up until Shutdown.
 */
#include "engine/core/Engine.h"

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {

namespace {
struct SystemEntry {
    Engine::SystemId id;
    int order;
    std::string name;
    Engine::System fn;
};

struct EngineState {
    bool running = false;
    bool stopping = false;
    // Ends the loops and keeps the quit message to one per run; Start clears it.
    bool quitSent = false;
    Engine::SystemId nextId = 1;
    std::array<std::vector<SystemEntry>, static_cast<size_t>(FramePhase::Count)> systems;
};

EngineState& E()
{
    static EngineState state;
    return state;
}

void RunSystems(FramePhase phase)
{
    const auto list = E().systems[static_cast<size_t>(phase)]; // systems may add or remove systems
    // A system removed during the phase still runs from the copy, and one added waits until the
    // phase runs again.
    for (const auto& s : list)
        ObjectRegistry::Guard(s.name.empty() ? ToString(phase) : s.name.c_str(), nullptr, s.fn);
}
} // namespace

const char* ToString(FramePhase phase)
{
    // Indexed by the phase value, so the names must stay in the enum's order.
    static const char* const names[] = {"Begin", "Input", "Update", "Routines", "Tweens", "LateUpdate",
                                        "Layout", "Render", "EndOfFrame", "Destroy"};
    const auto i = static_cast<size_t>(phase);
    return i < std::size(names) ? names[i] : "?";
}

void Engine::Start(EngineOptions options)
{
    // Starting while running is a restart: the old run is fully shut down first.
    if (E().running)
        Shutdown();
    Clock::SetSource(options.clock);
    Time::Reset();
    Application::Reset();
    Application::SetHeadless(options.headless);
    if (!options.dataDir.empty())
        Application::SetPersistentDataPath(options.dataDir);
    if (!options.resourcesRoot.empty())
        Resources::SetRoot(options.resourcesRoot);
    // Zero means no seed was given and leaves the generator alone.
    if (options.randomSeed != 0)
        Random::InitState(options.randomSeed);
    if (options.prefs)
        PlayerPrefs::UseStore(std::move(options.prefs));
    else
        PlayerPrefs::UseDefaultStore();
    Application::SetPlaying(true);
    E().running = true;
    E().quitSent = false;
}

void Engine::Shutdown()
{
    if (!E().running)
        return;
    // Set before the handlers and the object teardown, so code called from them can ask
    // IsStopping.
    E().stopping = true;
    Stopping.Invoke();
    // Handlers serve one shutdown only; a later run must add its own.
    Stopping.Clear();
    // Objects go first, while the services cleared below are still there for their last calls.
    ObjectRegistry::Reset();
    PlayerPrefs::Commit();  // what the destroyed objects wrote last
    RoutineScheduler::Clear();
    TweenManager::Clear();
    SceneManager::Reset();
    Prefabs::Clear();
    Resources::Reset();
    PlayerPrefs::Close();
    Application::SetPlaying(false);
    Application::Reset();
    Screen::Reset();
    for (auto& list : E().systems)
        list.clear();
    Time::Reset();
    Clock::SetSource(nullptr);
    E().running = false;
    E().stopping = false;
}

bool Engine::IsRunning() { return E().running; }

bool Engine::IsStopping() { return E().stopping; }

void Engine::Frame(double unscaledDelta)
{
    // Must come first: later steps, such as the tween update, read this frame's deltas from Time.
    Time::BeginFrame(unscaledDelta);
    PlayerPrefs::BeginFrame();
    SceneManager::ProcessOperations();
    Resources::ProcessLoads();
    RunSystems(FramePhase::Begin);
    RunSystems(FramePhase::Input);
    ObjectRegistry::RunStarts();
    ObjectRegistry::RunUpdate();
    RunSystems(FramePhase::Update);
    RoutineScheduler::Run(false);
    RunSystems(FramePhase::Routines);
    TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    RunSystems(FramePhase::Tweens);
    ObjectRegistry::RunLateUpdate();
    RunSystems(FramePhase::LateUpdate);
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::Render);
    // The second routine pass of the frame, after Render; the first sits between Update and
    // Tweens.
    RoutineScheduler::Run(true);
    RunSystems(FramePhase::EndOfFrame);
    ObjectRegistry::ProcessDestroyQueue();
    RunSystems(FramePhase::Destroy);
    // Everything the frame changed in the saved data commits together.
    PlayerPrefs::EndFrame();
    // A quit requested during the frame is sent only here, once the frame's work is complete.
    if (Application::IsQuitting() && !E().quitSent)
        SendApplicationQuit();
}

namespace {
// The clock of a headless run: real and wall time move with the frames, not with the machine.
class SteppedClock : public ClockSource {
public:
    explicit SteppedClock(const ClockSource& from)
        : utcStartMs_(from.UtcNowUnixMilliseconds())
        , monotonicStart_(from.MonotonicSeconds())
        , offsetMinutes_(from.UtcOffsetMinutes(utcStartMs_))
    {
    }
    std::int64_t UtcNowUnixMilliseconds() const override
    {
        // Truncates the running total, not each step, so fractions are not lost: two steps of 1/60
        // s read as 33 ms, where adding 16 twice would give 32.
        return utcStartMs_ + static_cast<std::int64_t>(elapsed_ * 1000.0);
    }
    int UtcOffsetMinutes(std::int64_t) const override { return offsetMinutes_; }
    double MonotonicSeconds() const override { return monotonicStart_ + elapsed_; }
    void Advance(double seconds) { elapsed_ += seconds; }

private:
    // Must stay declared before offsetMinutes_, whose initialiser reads it; members are
    // initialised in declaration order.
    std::int64_t utcStartMs_;
    double monotonicStart_;
    int offsetMinutes_;
    double elapsed_ = 0.0;
};

// Headless: frames of a fixed step, computed as fast as they can be, until `seconds` of game
// time have passed, so that a headless run shows the same thing however busy the machine is.
void RunStepped(double seconds)
{
    // The current source is read only in the constructor, before the next line replaces it.
    auto clock = std::make_shared<SteppedClock>(Clock::Source());
    Clock::SetSource(clock);
    constexpr double step = 1.0 / 60.0;
    double elapsed = 0.0;
    // The half step absorbs rounding in the sum: 0.05 seconds gives exactly 3 frames. Zero or less
    // sets no limit.
    while (E().running && !E().quitSent && (seconds <= 0.0 || elapsed + step / 2 < seconds)) {
        // Advanced before the frame, so the frame sees the time at the end of its own step.
        clock->Advance(step);
        elapsed += step;
        Engine::Frame(step);
    }
    Clock::SetSource(nullptr);
}
} // namespace

void Engine::Run(double maxSeconds)
{
    if (Application::IsHeadless()) {
        RunStepped(maxSeconds);
        return;
    }
    double last = Clock::MonotonicSeconds();
    const double start = last;
    while (E().running && !E().quitSent) {
        const double now = Clock::MonotonicSeconds();
        // The real time since the previous frame began, so sleeping counts too; the first delta is
        // close to zero.
        Frame(now - last);
        last = now;
        // Tested after a frame, so even a tiny limit runs one.
        if (maxSeconds > 0.0 && Clock::MonotonicSeconds() - start >= maxSeconds)
            break;
        const int fps = Application::TargetFrameRate();
        if (fps > 0) {
            // Measured from the start of the frame, so its work is part of the budget: at 60 fps,
            // 10 ms of work leaves about 6.7 ms to sleep. A late frame does not sleep.
            const double next = now + 1.0 / fps;
            const double wait = next - Clock::MonotonicSeconds();
            if (wait > 0.0)
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
}

Engine::SystemId Engine::AddSystem(FramePhase phase, System system, int order, std::string name)
{
    auto& list = E().systems[static_cast<size_t>(phase)];
    const SystemId id = E().nextId++;
    SystemEntry entry{id, order, std::move(name), std::move(system)};
    // upper_bound inserts after equal orders, so systems with the same order run in the order they
    // were added.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const SystemEntry& e) { return o < e.order; });
    list.insert(at, std::move(entry));
    return id;
}

// Ids are unique across phases, so the caller need not name one; an unknown id removes nothing.
void Engine::RemoveSystem(SystemId id)
{
    for (auto& list : E().systems)
        std::erase_if(list, [id](const SystemEntry& e) { return e.id == id; });
}

void Engine::SendApplicationPause(bool paused)
{
    ObjectRegistry::SendPause(paused);
    // A paused application may be killed without another frame.
    if (paused)
        PlayerPrefs::Commit();
}

void Engine::SendApplicationFocus(bool focused) { ObjectRegistry::SendFocus(focused); }

void Engine::SendApplicationQuit()
{
    if (E().quitSent)
        return;
    // Set before the message goes out, so a handler that calls this again returns at once.
    E().quitSent = true;
    Application::Quit();
    ObjectRegistry::SendQuit();
    // Saves what the quit handlers wrote, since the frame's own commit has already happened when
    // Frame calls this.
    PlayerPrefs::Commit();
}

} // namespace engine
