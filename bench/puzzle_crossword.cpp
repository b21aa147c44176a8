// Crossword layout of a level as the crossword grid asks for it: the unseeded series of 50 attempts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/GridWordsOrder.h"

namespace {

using Vantor::Words::CrosswordsAlgorithm2;
using Vantor::Words::GridWordsOrder;

// Seven-word levels drawn from one set of wheel letters each, like the game's levels.
const std::vector<std::vector<std::u32string>>& Levels() {
    static const std::vector<std::vector<std::u32string>> levels = [] {
        std::vector<std::vector<std::u32string>> raw{
            {U"ONE", U"TEN", U"NET", U"TOE", U"NOTE", U"TONE", U"STONE"},
            {U"ART", U"RAT", U"TAR", U"STAR", U"RATS", U"ARTS", U"START"},
            {U"EAR", U"ERA", U"ARE", U"HEAR", U"HARE", U"RHEA", U"HEART"},
            {U"КОТ", U"ТОК", U"КТО", U"СОК", U"СТОК", U"КОСТ", U"ТОСК"},
            {U"ЛЕС", U"СЕЛ", U"ЛЕН", U"СЕНО", U"НОС", U"СОН", U"СЛОН"},
            {U"МИР", U"РИМ", U"ИРА", U"МАРИ", U"РАМ", U"МАР", U"ПРИМА"},
        };
        for (auto& words : raw) words = GridWordsOrder::Sorted(words);
        return raw;
    }();
    return levels;
}

void BM_CrosswordSeriesSevenWords(benchmark::State& state) {
    const auto& words = Levels()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        CrosswordsAlgorithm2 generator;
        auto model = generator.Generate(words, 31, 50, 50);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_CrosswordSeriesSevenWords)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_CrosswordSeededSevenWords(benchmark::State& state) {
    const auto& words = Levels()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        CrosswordsAlgorithm2 generator;
        auto model = generator.GenerateCrossWord(words, 31, 150);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_CrosswordSeededSevenWords)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
