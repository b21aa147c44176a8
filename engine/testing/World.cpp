/*
 * Starts the engine for a test, drives it frame by frame and records what it does. The constructor
 * hooks up the log, link and sound recorders around the engine start, and the destructor undoes
 * the setup in a deliberate order. Time passes only through Step, which the pointer methods and
 * Advance also use, so runs are repeatable in frame count and clock time. Renderer, screen size
 * and current engine are process-wide state, which is why worlds cannot coexist.
 */
#include "engine/testing/World.h"

#include "engine/testing/RunRecords.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/Screen.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Presentation.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/core/GameObject.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

namespace engine::testing {

namespace {
std::filesystem::path MakeTempFolder()
{
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("pellow-world-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    // A process id can be reused, so a folder left by an earlier run may carry this name and must
    // be emptied.
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}
} // namespace

World::World(WorldOptions options)
    : options_(std::move(options)),
      clock_(std::make_shared<FakeClock>(options_.start, options_.utcOffsetMinutes)),
      dataPath_(options_.dataDir.empty() ? MakeTempFolder() : std::filesystem::path(options_.dataDir))
{
    Debug::SetConsoleLevel(options_.consoleLevel);
    // Added before the engine starts, so that log lines from the start itself are recorded too.
    sinkId_ = Debug::AddSink([this](LogType type, std::string_view m) { logs_.push_back({type, std::string(m)}); });
    RunRecords::BeginWorld();
    EngineOptions engine;
    if (options_.prefs) {
        std::error_code ec;
        std::filesystem::create_directories(dataPath_, ec);
        engine.prefs = options_.prefs(dataPath_);
    } else {
        auto prefs = std::make_unique<MemoryPrefsStore>();
        // Ownership moves to the engine options on the next line; this plain pointer only gives
        // Prefs() access. It stays null when the caller supplies a store, so Prefs() must not be
        // used then.
        prefs_ = prefs.get();
        engine.prefs = std::move(prefs);
    }
    engine.headless = true;
    engine.clock = clock_;
    engine.dataDir = dataPath_.string();
    engine.resourcesRoot = options_.resourcesRoot;
    engine.randomSeed = options_.randomSeed;
    Engine::Start(std::move(engine));
    Application::SetUrlOpener([this](const std::string& url) { urls_.push_back(url); });
    renderer_ = std::make_unique<NullRenderer>(1080, 1920);
    Renderer::SetCurrent(renderer_.get());
    Screen::SetSize(1080, 1920);
    Presentation::Install();
    soundToken_ = AudioSystem::Instance().onVoiceStarted.Add([this](const AudioVoice& v) {
        sounds_.push_back({v.clip ? v.clip->Name() : std::string(), v.volume});
    });
}

World::~World()
{
    // Recorders unhook in their destructors, so they must go while the engine still runs.
    extensions_.clear();
    AudioSystem::Instance().onVoiceStarted.Remove(soundToken_);
    Engine::Shutdown();
    Renderer::SetCurrent(nullptr);
    renderer_.reset();
    Debug::RemoveSink(sinkId_);
    Debug::SetConsoleLevel(LogType::Log);
    // Copies records out of the data folder, so it has to come before the folder is removed below.
    RunRecords::EndWorld(dataPath_);
    if (!options_.dataDir.empty())
        return;
    std::error_code ec;
    std::filesystem::remove_all(dataPath_, ec);
}

void World::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code running in the frame reads the time at which that frame
        // ends.
        clock_->Advance(options_.frameTime);
        Engine::Frame(options_.frameTime);
    }
}

void World::Advance(double seconds)
{
    // The small subtraction absorbs rounding error: 0.5 s at 1/60 s is 30 frames, even if the
    // division lands slightly above 30. A real remainder still rounds up, so 0.51 s (30.6) runs 31
    // frames.
    Step(static_cast<int>(std::ceil(seconds / options_.frameTime - 1e-6)));
}

void World::PointerDown(Vector2 screenPoint)
{
    Input::FeedMousePosition(screenPoint);
    Input::FeedMouseButton(0, true);
    // The frame run here lets the engine handle the press before a later call feeds a move or
    // release.
    Step();
}

void World::PointerMove(Vector2 screenPoint)
{
    Input::FeedMousePosition(screenPoint);
    Step();
}

void World::PointerUp(Vector2 screenPoint)
{
    Input::FeedMousePosition(screenPoint);
    Input::FeedMouseButton(0, false);
    Step();
}

void World::Tap(const GameObject* object)
{
    if (!object || !object->GetRectTransform())
        return;
    // Pending layout is applied first; otherwise the centre could come from an outdated rect and
    // the tap would miss the object.
    Canvas::ForceUpdateCanvases();
    LayoutRebuilder::RebuildAll();
    const Vector2 centre = RectTransformUtility::ScreenCenter(object->GetRectTransform());
    PointerDown(centre);
    PointerUp(centre);
}

void World::Drag(const std::vector<Vector2>& points)
{
    if (points.empty())
        return;
    PointerDown(points.front());
    // A single point gives a press and a release with no move. With more, the last point gets both
    // a move and the release, in separate frames.
    for (std::size_t i = 1; i < points.size(); ++i)
        PointerMove(points[i]);
    PointerUp(points.back());
}

bool World::UseOffscreenRenderer(int width, int height)
{
    auto sdl = SdlRenderer::CreateOffscreen(width, height);
    // Leaves the existing renderer and screen size untouched when creation fails.
    if (!sdl)
        return false;
    renderer_ = std::move(sdl);
    Renderer::SetCurrent(renderer_.get());
    Screen::SetSize(width, height);
    Canvas::ForceUpdateCanvases();
    return true;
}

bool World::HasLog(std::string_view substring) const
{
    for (const auto& e : logs_)
        if (e.message.find(substring) != std::string::npos)
            return true;
    return false;
}

bool World::HasLog(LogType type, std::string_view substring) const
{
    for (const auto& e : logs_)
        if (e.type == type && e.message.find(substring) != std::string::npos)
            return true;
    return false;
}

int World::CountLogs(LogType type) const
{
    int n = 0;
    for (const auto& e : logs_)
        n += e.type == type;
    return n;
}

} // namespace engine::testing
