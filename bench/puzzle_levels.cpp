// Reading and parsing every level file of one language: the texts are loaded as the container's
// Initialize does, the balance in use is parsed by the first request, then every other balance.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include "engine/platform/Resources.h"
#include "puzzle/LocationsContainer.h"
#include "engine/platform/BuildPaths.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {
// The Simple container of the packed locations config, with the files of one language only.
std::optional<LocationsContainer> PackedContainer(ELanguage language) {
    engine::Resources::SetRoot(std::filesystem::path(PELLOW_ASSETS_DIR) / "Resources");
    const auto json = engine::Resources::LoadJson("Configs/LocationsConfigs");
    if (!json || !json->contains("locationsContainers") || !(*json)["locationsContainers"].contains("Simple"))
        return std::nullopt;
    const LocationsContainer all = LocationsContainer::FromJson((*json)["locationsContainers"]["Simple"]);
    LocationsContainer container(all.RemoteKey());
    for (const auto& file : all.LocationStreamingItems())
        if (file.Language == language) container.AddLocationFile(file);
    return container;
}

void ReadAndParseLanguage(benchmark::State& state, ELanguage language) {
    const auto packed = PackedContainer(language);
    if (!packed || packed->LocationStreamingItems().empty()) {
        state.SkipWithError("no packed level files for the language");
        return;
    }
    size_t levels = 0;
    for (auto _ : state) {
        LocationsContainer container = *packed;
        container.SetCurrentBalance("DEFAULT");
        container.Initialize();
        benchmark::DoNotOptimize(container.GetLocations(language).size());
        // Every other balance of the language is parsed too.
        levels = 0;
        if (auto* balances = container.GetBalances(language))
            for (auto& [id, balance] : *balances)
                for (const auto& location : balance.Locations()) levels += location->Levels().size();
        benchmark::DoNotOptimize(levels);
    }
    state.counters["files"] = static_cast<double>(packed->LocationStreamingItems().size());
    state.counters["levels"] = static_cast<double>(levels);
}
}  // namespace

BENCHMARK_CAPTURE(ReadAndParseLanguage, English, ELanguage::English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndParseLanguage, Russian, ELanguage::Russian)->Unit(benchmark::kMillisecond);
