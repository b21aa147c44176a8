// A fresh start of the game to its first level, as the desktop game runs it headless at
// 1080x1920: the loading scene, the menu, Play, the level set up, then 5 s of the level. Each run
// is a fresh process, so its peak resident memory is its own. Reports the longest frame, the
// longest one without its drawing (the frame's render phase, and the wait until a GL driver has
// drawn it), the frames over 50 ms, the peak resident memory of the run and the resident memory
// while playing; the label names the renderer and the three longest frames (scene, frame number,
// ms). On a loaded machine a frame's time is mostly waiting for a core: the longest frame in
// the game thread's own processor time is reported beside it, with and without drawing.
// PELLOW_FRAMES_LOG=1 prints every frame (number, scene, ms and of which drawing, processor ms and
// of which drawing, resident memory after it) to stderr.
//
// Software: SDL_VIDEODRIVER=dummy (SDL's software renderer). GL: an accelerated renderer on a
// hidden window, which needs a display (DISPLAY=:N with Xvfb); without one the GL run is skipped.
// Run with --benchmark_repetitions=5 for min and median.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presentation.h"
#include "foundation/GameConstants.h"
#include "gameplay/SelectorLettersController.h"
#include "shell/GameScenes.h"
#include "shell/ScenesController.h"
#include "shell/UIMenuScreen.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLongFrame = 0.050;
constexpr double kPlaySeconds = 5.0;

struct Result {
    bool reachedLevel = false;
    double longestMs = 0;
    double longestUndrawnMs = 0;
    double longestCpuMs = 0;
    double longestUndrawnCpuMs = 0;
    int longFrames = 0;
    int frames = 0;
    double peakMb = 0;
    double playingMb = 0;
    char renderer[64] = {};
    char longest[256] = {};
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A line of /proc/self/status, in MB.
double StatusMb(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key)) / 1024.0;
    return 0;
}

struct Frame {
    double seconds;
    double drawing;
    double cpu;
    double drawingCpu;
    int index;
    std::string scene;
    double rssMb; // with PELLOW_FRAMES_LOG=1 only
};

double drawStart = 0, drawSeconds = 0, drawCpuStart = 0, drawCpuSeconds = 0;

Result RunGame(bool gl) {
    Result result;
    setenv("SDL_VIDEODRIVER", gl ? "x11" : "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (gl) setenv("SDL_RENDER_DRIVER", "opengl", 1);
    char dir[] = "/tmp/pellow-first-level-XXXXXX";
    if (!mkdtemp(dir)) return result;

    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = dir;
    engine::Engine::Start(std::move(options));
    std::unique_ptr<engine::Renderer> renderer = engine::SdlRenderer::CreateOffscreen(1080, 1920);
    if (!renderer) renderer = std::make_unique<engine::NullRenderer>(1080, 1920);
    std::snprintf(result.renderer, sizeof(result.renderer), "%s", renderer->Name());
    engine::Renderer::SetCurrent(renderer.get());
    engine::Screen::SetSize(renderer->ScreenWidth(), renderer->ScreenHeight());
    engine::Presentation::Install();
    engine::Engine::AddSystem(
        engine::FramePhase::Render,
        [] {
            drawStart = engine::Clock::MonotonicSeconds();
            drawCpuStart = ThreadCpuSeconds();
        },
        -1000000);
    engine::Engine::AddSystem(
        engine::FramePhase::Render,
        [] {
            drawSeconds = engine::Clock::MonotonicSeconds() - drawStart;
            drawCpuSeconds = ThreadCpuSeconds() - drawCpuStart;
        },
        1000000);
    engine::AudioSystem::Instance().OpenDevice();
    Vantor::RegisterGameScenes();
    engine::SceneManager::LoadSceneAsync(Vantor::GameConstants::Scene_Loading);

    const char* log = std::getenv("PELLOW_FRAMES_LOG");
    const bool logFrames = log && *log == '1';
    std::vector<Frame> frames;
    double delta = kFrame, inMenu = -1, playing = -1;
    bool asked = false;
    for (int index = 0; index < 20000; ++index) {
        const double start = engine::Clock::MonotonicSeconds();
        const double cpuStart = ThreadCpuSeconds();
        drawSeconds = drawCpuSeconds = 0;
        engine::Engine::Frame(delta);
        // The frame counts until its pixels are there (a GL driver draws behind the calls).
        const double finish = engine::Clock::MonotonicSeconds();
        renderer->Finish();
        drawSeconds += engine::Clock::MonotonicSeconds() - finish;
        const double seconds = engine::Clock::MonotonicSeconds() - start;
        const double cpu = ThreadCpuSeconds() - cpuStart;
        const std::string scene = engine::SceneManager::GetActiveScene().Name();
        frames.push_back({seconds, drawSeconds, cpu, drawCpuSeconds, index, scene, logFrames ? StatusMb("VmRSS:") : 0.0});
        delta = std::max(seconds, kFrame);
        const double now = engine::Time::UnscaledTime();
        // The player taps Play a second after the menu has come in.
        if (scene == Vantor::GameConstants::Scene_Menu && !Vantor::ScenesController::IsLoading()) {
            if (inMenu < 0) inMenu = now;
            if (!asked && now - inMenu > 1.0) {
                Vantor::Screens::UIMenuScreen::PlaySimpleLevel();
                asked = true;
            }
        }
        auto* hub = Vantor::Words::SelectorLettersController::Instance();
        if (playing < 0 && hub && hub->IsGame() && !hub->IsPaused()) playing = now;
        if (playing >= 0 && now - playing >= kPlaySeconds) break;
    }
    if (logFrames)
        for (const Frame& frame : frames)
            std::fprintf(stderr, "frame %d %s %.1f ms, drawing %.1f ms, processor %.1f ms, drawing %.1f ms, resident %.1f MB\n",
                         frame.index, frame.scene.c_str(), frame.seconds * 1000, frame.drawing * 1000, frame.cpu * 1000,
                         frame.drawingCpu * 1000, frame.rssMb);
    result.reachedLevel = playing >= 0;
    result.frames = static_cast<int>(frames.size());
    for (const Frame& frame : frames) {
        result.longFrames += frame.seconds > kLongFrame ? 1 : 0;
        result.longestUndrawnMs = std::max(result.longestUndrawnMs, (frame.seconds - frame.drawing) * 1000);
        result.longestCpuMs = std::max(result.longestCpuMs, frame.cpu * 1000);
        result.longestUndrawnCpuMs = std::max(result.longestUndrawnCpuMs, (frame.cpu - frame.drawingCpu) * 1000);
    }
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) { return a.seconds > b.seconds; });
    result.longestMs = frames.empty() ? 0 : frames.front().seconds * 1000;
    std::string longest;
    for (size_t k = 0; k < std::min<size_t>(3, frames.size()); ++k)
        longest += (k ? " " : "") + frames[k].scene + "#" + std::to_string(frames[k].index) + "=" +
                   std::to_string(static_cast<int>(frames[k].seconds * 1000 + 0.5)) + "ms";
    std::snprintf(result.longest, sizeof(result.longest), "%s", longest.c_str());
    result.playingMb = StatusMb("VmRSS:");
    result.peakMb = StatusMb("VmHWM:");

    engine::AudioSystem::Instance().CloseDevice();
    engine::Engine::Shutdown();
    engine::Renderer::SetCurrent(nullptr);
    renderer.reset();
    std::filesystem::remove_all(dir);
    return result;
}

// The game in a child process; its result comes back through a pipe.
bool RunFresh(bool gl, Result& result) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const Result r = RunGame(gl);
        const bool written = write(fds[1], &r, sizeof(r)) == static_cast<ssize_t>(sizeof(r));
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    const bool read = child > 0 && ::read(fds[0], &result, sizeof(result)) == static_cast<ssize_t>(sizeof(result));
    close(fds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return read;
}

void BM_StartToFirstLevel(benchmark::State& state) {
    const bool gl = state.range(0) == 1;
    if (gl && !std::getenv("DISPLAY")) {
        state.SkipWithError("GL needs a display (DISPLAY=:N with Xvfb)");
        return;
    }
    for (auto _ : state) {
        Result result;
        const double start = engine::Clock::MonotonicSeconds();
        if (!RunFresh(gl, result)) {
            state.SkipWithError("the game's process failed");
            return;
        }
        state.SetIterationTime(engine::Clock::MonotonicSeconds() - start);
        if (gl && !std::strstr(result.renderer, "opengl")) {
            state.SkipWithError(("no GL renderer: " + std::string(result.renderer)).c_str());
            return;
        }
        if (!result.reachedLevel) {
            state.SkipWithError("the first level was not reached");
            return;
        }
        state.counters["longest_ms"] = result.longestMs;
        state.counters["longest_undrawn_ms"] = result.longestUndrawnMs;
        state.counters["longest_cpu_ms"] = result.longestCpuMs;
        state.counters["longest_undrawn_cpu_ms"] = result.longestUndrawnCpuMs;
        state.counters["frames_over_50ms"] = result.longFrames;
        state.counters["frames"] = result.frames;
        state.counters["peak_rss_MB"] = result.peakMb;
        state.counters["playing_rss_MB"] = result.playingMb;
        state.SetLabel(std::string(result.renderer) + " " + result.longest);
    }
}
BENCHMARK(BM_StartToFirstLevel)
    ->ArgName("gl")
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

}  // namespace
