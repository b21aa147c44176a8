// Crossword layouts of real seven-word levels, as the crossword grid asks for them: the level's
// own seed (one attempt), and the unseeded series of 50 attempts that levels without a seed and
// the content tools use. A layout that leaves a word out stops the benchmark with an error.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/GridWordsOrder.h"

namespace {

using Vantor::Words::CrossWordModel;
using Vantor::Words::CrosswordsAlgorithm2;
using Vantor::Words::GridWordsOrder;

struct Level {
    const char* id;
    int seed;
    std::vector<std::u32string> words;
};

// Packed levels of the DEFAULT balance with the seeds their files carry.
const std::vector<Level>& Levels() {
    static const std::vector<Level> levels = [] {
        std::vector<Level> table{
            {"English 6_3", 0, {U"END", U"DRAG", U"NEAR", U"GRAND", U"RANGE", U"DANGER", U"GARDEN"}},
            {"English 7_4", 150, {U"EAR", U"WAR", U"NEWS", U"WARN", U"WEAR", U"SWEAR", U"ANSWER"}},
            {"English 9_3", 1100, {U"LOT", U"TOE", U"COST", U"LOSE", U"LOST", U"CLOSE", U"CLOSET"}},
            {"Russian 12_2", 0, {U"СЕТ", U"ТОН", U"НОРА", U"СТАН", U"АРЕСТ", U"СТЕНА", U"СЕНАТОР"}},
            {"Russian 14_20", 500, {U"ДОМ", U"МОСТ", U"РОСТ", U"СОРТ", U"МОТОР", U"ОСМОТР", U"ДОСМОТР"}},
            {"Russian 23_15", 950, {U"ВЕК", U"ВЕС", U"ДОК", U"КОД", U"СОК", U"ЕДОК", U"ДОВЕСОК"}},
        };
        for (auto& level : table) level.words = GridWordsOrder::Sorted(level.words);
        return table;
    }();
    return levels;
}

bool Complete(const Level& level, const CrossWordModel& model) {
    return model.CrossedWords().size() == level.words.size();
}

void BM_CrosswordSeriesSevenWords(benchmark::State& state) {
    const Level& level = Levels()[static_cast<size_t>(state.range(0))];
    state.SetLabel(level.id);
    for (auto _ : state) {
        CrosswordsAlgorithm2 generator;
        auto model = generator.Generate(level.words, 31, 50, 50);
        if (!model || !Complete(level, *model)) {
            state.SkipWithError("the series leaves a word out");
            break;
        }
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_CrosswordSeriesSevenWords)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_CrosswordSeededSevenWords(benchmark::State& state) {
    const Level& level = Levels()[static_cast<size_t>(state.range(0))];
    state.SetLabel(level.id);
    for (auto _ : state) {
        CrosswordsAlgorithm2 generator;
        auto model = generator.GenerateCrossWord(level.words, 31, level.seed);
        if (!Complete(level, model)) {
            state.SkipWithError("the level's seed leaves a word out");
            break;
        }
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_CrosswordSeededSevenWords)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
