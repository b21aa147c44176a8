// A frame of the gameplay scene on a packed crossword level (English, DEFAULT balance): the
// frame's update and layout without drawing, and the drawing alone at 1080x1920.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasDrawer.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/LocalizationManager.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/screen/GameplayScenePrefab.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {

// The scene with level 1_5 set up and its letters flown in; one world at a time.
std::unique_ptr<engine::testing::World> OpenScene(bool drawing, bool& drawn) {
    auto world = std::make_unique<engine::testing::World>();
    drawn = drawing && world->UseOffscreenRenderer(1080, 1920);
    GameEventsManager::EnableLogs = false;
    SelectorLettersController::EnableLogs = false;
    LocalizationManager::SetCurrentLanguage(ELanguage::English);
    GameStateController::Instance().Initialize();
    SimpleLevelsManager* levels = ApplicationController::SimpleLevelsManager();
    levels->Initialize(false, nullptr);
    ApplicationController::SetCurrentLevelsManager(levels);
    levels->OpenLevels(1, 5, true);
    levels->SetCurrentLevel(levels->GetLevelItem("1_5"));
    engine::SceneManager::Register("L22_Gameplay", 22, [](engine::Scene) { BuildGameplayScene(); });
    engine::SceneManager::LoadSceneAsync("L22_Gameplay", engine::LoadSceneMode::Single);
    for (int frame = 0; frame < 600; ++frame) {
        world->Step();
        auto* hub = SelectorLettersController::Instance();
        if (hub && hub->IsGame() && !hub->IsPaused()) break;
    }
    world->Advance(2);
    return world;
}

void BM_GameplayFrameUpdateAndLayout(benchmark::State& state) {
    bool drawn = false;
    auto world = OpenScene(false, drawn);
    for (auto _ : state) world->Step();
}
BENCHMARK(BM_GameplayFrameUpdateAndLayout)->Unit(benchmark::kMicrosecond);

void BM_GameplayFrameDraw(benchmark::State& state) {
    bool drawn = false;
    auto world = OpenScene(true, drawn);
    if (!drawn) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    engine::Renderer& renderer = world->GetRenderer();
    for (auto _ : state) {
        engine::CanvasDrawer::DrawFrame(renderer);
        state.counters["draws"] = renderer.Stats().drawCalls;
        renderer.Finish();
    }
}
BENCHMARK(BM_GameplayFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace
