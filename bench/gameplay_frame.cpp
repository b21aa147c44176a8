// A frame of the gameplay scene on a packed crossword level (English, DEFAULT balance): the
// frame's update and layout without drawing, the whole frame drawn afresh at 1080x1920, and the
// frames of a drag over the wheel as the game draws them (from the kept picture on).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasDrawer.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/LocalizationManager.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/wheel/UISelectableLetterItem.h"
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

// The finger held on the wheel and moved to and fro along the level's first word, a frame a
// move; only the drawing is timed (the frame's update runs with no renderer set).
void BM_GameplayFrameDrawWhileDragging(benchmark::State& state) {
    bool drawn = false;
    auto world = OpenScene(true, drawn);
    if (!drawn) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    std::vector<engine::Vector2> letters;
    const LevelItemPtr level = ApplicationController::SimpleLevelsManager()->GetLevelItem("1_5");
    for (ILetterObject* letter : UISelectableLettersContainer::Instance()->LettersForWord(level->Words.front()))
        letters.push_back(engine::RectTransformUtility::ScreenCenter(
            dynamic_cast<UISelectableLetterItem*>(letter)->GetRectTransform()));
    // Eight steps between letters, there and back.
    std::vector<engine::Vector2> path;
    for (std::size_t i = 0; i + 1 < letters.size(); ++i)
        for (int step = 0; step < 8; ++step) path.push_back(letters[i] + (letters[i + 1] - letters[i]) * (step / 8.0f));
    for (std::size_t i = path.size(); i-- > 1;) path.push_back(path[i]);
    engine::Renderer& renderer = world->GetRenderer();
    world->PointerDown(letters.front());
    std::size_t at = 0, drawnFrames = 0, items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Renderer::SetCurrent(nullptr);
        world->PointerMove(path[at++ % path.size()]);
        engine::Renderer::SetCurrent(&renderer);
        state.ResumeTiming();
        if (engine::CanvasDrawer::DrawFrameIfChanged(renderer)) {
            ++drawnFrames;
            items += engine::CanvasDrawer::ItemsDrawnLastFrame();
        }
        renderer.Finish();
    }
    state.counters["drawn_share"] = state.iterations() ? double(drawnFrames) / double(state.iterations()) : 0.0;
    state.counters["items_drawn"] = drawnFrames ? double(items) / double(drawnFrames) : 0.0;
    world->PointerUp(letters.back());
}
BENCHMARK(BM_GameplayFrameDrawWhileDragging)->Unit(benchmark::kMillisecond);

}  // namespace
