// The word check of the level-play hub on a 7-word level: a wrong word and a repeated word, each
// with its sounds, bus actions, analytics call and delayed panel hide. Views the scene lacks are
// looked up in every check, so the scene carries the ones the hub asks for most.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/testing/World.h"
#include "foundation/GameEventsManager.h"
#include "foundation/SoundManager.h"
#include "gameplay/BaseLetterCellItem.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/screen/UIGameInfoMessageContainer.h"
#include "gameplay/wheel/UICurrentWordController.h"
#include "puzzle/LocationItem.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {

// A grid that lays every word out in cells of its own.
class ListGrid : public UIBaseWordsGrid {
public:
    bool GenerateField(const LevelItemPtr&, const std::vector<std::u32string>& words) override {
        for (const auto& word : words) {
            Cells& cells = AddWord(word);
            for (size_t k = 0; k < word.size(); ++k) {
                auto* cell = engine::GameObject::Create("Cell")->AddComponent<UILetterCell>();
                cell->AddWord(word);
                cells.push_back(cell);
            }
        }
        return true;
    }
    ELevelType GetTableStyle() const override { return ELevelType::Plain; }
};

void CheckWord(benchmark::State& state, const std::u32string& word) {
    engine::testing::World world;
    GameEventsManager::EnableLogs = false;
    SelectorLettersController::EnableLogs = false;
    engine::Prefabs::Register("Bench/Plain", [](engine::Transform* parent) {
        auto* go = engine::GameObject::CreateUI("Grid", parent);
        go->AddComponent<ListGrid>();
        return go;
    });
    // The views the hub drives, as the gameplay scene has them.
    engine::GameObject::Create("Sounds")->AddComponent<SoundManager>();
    engine::GameObject::Create("Panel")->AddComponent<UICurrentWordController>();
    engine::GameObject::Create("Messages")->AddComponent<UIGameInfoMessageContainer>();
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<SelectorLettersController>();
    hub->SetRootWordsGrid(engine::GameObject::CreateUI("Grids")->GetTransform());
    hub->SetGridsDictionary({{ELevelType::Plain, "Bench/Plain"}});

    auto level = std::make_shared<LevelItem>();
    level->LocationIndex = 1;
    level->LevelIndex = 1;
    level->TableStyle = ELevelType::Plain;
    level->Words = {U"TEA", U"EAT", U"ATE", U"SEAT", U"EAST", U"SATE", U"TEAS"};
    level->Letters = {U'T', U'E', U'A', U'S'};
    auto location = std::make_shared<LocationItem>();
    location->SetLocationItem(ELanguage::English, "", 1, {level}, ELocationType::Simple);
    level->SetLocation(location);
    hub->Initialize(level);
    hub->CheckNewWord(level, {U'T', U'E', U'A'}, EInventoryItem::NONE, {});  // TEA is solved once

    const std::vector<char32_t> letters(word.begin(), word.end());
    for (auto _ : state) {
        hub->CheckNewWord(level, letters, EInventoryItem::NONE, {});
        benchmark::DoNotOptimize(hub->MistakesCount());
        // Words come frames apart: the frame drops the stopped routines and finished sounds.
        state.PauseTiming();
        world.Step();
        state.ResumeTiming();
    }
    GameEventsManager::EnableLogs = true;
    SelectorLettersController::EnableLogs = true;
}

}  // namespace

BENCHMARK_CAPTURE(CheckWord, Wrong, std::u32string(U"STEA"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckWord, Repeated, std::u32string(U"TEA"))->Unit(benchmark::kMicrosecond);
