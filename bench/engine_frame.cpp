// One frame of the engine loop with 5,000 objects and 2,000 running tweens.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The least work a behaviour can do in a frame, so the timing shows the cost of the loop around
// it.
class Spinner : public engine::Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 0.5f; }
};

void BM_EngineFrame(benchmark::State& state)
{
    engine::EngineOptions options;
    options.prefs = std::make_unique<engine::MemoryPrefsStore>();
    engine::Engine::Start(std::move(options));
    // 50 panels of 99 cells each, every object with a behaviour: 5,000 objects.
    std::vector<engine::RectTransform*> cells;
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Spinner>();
    for (int p = 0; p < 50; ++p) {
        auto* panel = engine::GameObject::CreateUI("Panel", canvas->GetTransform());
        panel->AddComponent<Spinner>();
        // The limit makes the total exact: the canvas, 50 panels and 4,949 cells are 5,000
        // objects, so the last panel holds 98 cells instead of 99.
        for (int c = 0; c < 99 && cells.size() < 4949; ++c) {
            auto* cell = engine::GameObject::CreateUI("Cell", panel->GetTransform());
            cell->AddComponent<Spinner>();
            cells.push_back(cell->GetRectTransform());
        }
    }
    // One tween for each of the first 2,000 cells, half moving and half scaling. Endless loops
    // keep them all running however many frames are timed.
    for (int i = 0; i < 2000; ++i) {
        auto* rt = cells[static_cast<size_t>(i)];
        if (i % 2 == 0)
            engine::Tweens::AnchorPos(rt, {100.0f, 50.0f}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
        else
            engine::Tweens::Scale(rt, 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::OutBack);
    }
    // One frame ahead of the timing takes the first-frame work out of it.
    engine::Engine::Frame(1.0 / 60.0);
    for (auto _ : state)
        engine::Engine::Frame(1.0 / 60.0);
    // Both counters are fixed numbers, to be changed together with the loops above.
    state.counters["objects"] = 5000;
    state.counters["tweens"] = 2000;
    // The library may call this function several times, and each call starts the engine anew.
    engine::Engine::Shutdown();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace
