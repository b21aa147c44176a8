// CPU use of the idle main menu and the idle levels map at 1080x1920 with the software renderer:
// frames paced at 60 per second of real time, the process's CPU time per wall second. With the
// argument 1 every frame is marked changed, so it is drawn whole as it was before frames in which
// nothing changed were skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasDrawer.h"
#include "foundation/GameConstants.h"
#include "foundation/GameEventsManager.h"
#include "shell/GameScenes.h"
#include "shell/ScenesController.h"

using namespace Vantor;

namespace {

constexpr int kFps = 60;
constexpr double kIdleSeconds = 2.0;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The game's world at 1080x1920 with the menu entered and its opening animations over.
std::unique_ptr<engine::testing::World> OpenMenu(bool& drawn) {
    auto world = std::make_unique<engine::testing::World>();
    drawn = world->UseOffscreenRenderer(1080, 1920);
    GameEventsManager::EnableLogs = false;
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    RegisterGameScenes();
    engine::SceneManager::LoadScene(GameConstants::Scene_Menu);
    world->Advance(3);
    drawn = drawn && engine::SceneManager::GetActiveScene().Name() == GameConstants::Scene_Menu;
    return world;
}

// Frames paced by the real clock; the share of one core the process used meanwhile.
double IdleCpuShare(engine::testing::World& world, bool drawEveryFrame, int& drawnFrames) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFps));
    const int frames = static_cast<int>(kIdleSeconds * kFps);
    const auto drawnBefore = engine::CanvasDrawer::FramesDrawn();
    const double cpu0 = CpuSeconds();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        if (drawEveryFrame) engine::ChangeTracker::MarkVisible();
        world.Step();
        std::this_thread::sleep_until(start + frame * (i + 1));
    }
    drawnFrames = static_cast<int>(engine::CanvasDrawer::FramesDrawn() - drawnBefore);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return (CpuSeconds() - cpu0) / wall;
}

void Report(benchmark::State& state, engine::testing::World& world) {
    for (auto _ : state) {
        int drawnFrames = 0;
        const double share = IdleCpuShare(world, state.range(0) == 1, drawnFrames);
        state.counters["cpu_percent"] = share * 100.0;
        state.counters["drawn_frames"] = drawnFrames;
    }
}

void BM_IdleMenu(benchmark::State& state) {
    bool drawn = false;
    auto world = OpenMenu(drawn);
    if (!drawn) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    Report(state, *world);
}

void BM_IdleMap(benchmark::State& state) {
    bool drawn = false;
    auto world = OpenMenu(drawn);
    if (!drawn) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    ScenesController::LoadMap(false);
    for (int i = 0; i < 600 && ScenesController::IsLoading(); ++i)
        world->Step();
    world->Advance(3);
    if (engine::SceneManager::GetActiveScene().Name() != GameConstants::Scene_Map) {
        state.SkipWithError("the map did not open");
        return;
    }
    Report(state, *world);
}

double Min(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_IdleMenu)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMap)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min)->Unit(benchmark::kMillisecond);

}  // namespace
