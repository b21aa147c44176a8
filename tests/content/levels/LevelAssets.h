#pragma once
// The packed level files, read through the game's own level reader, and the crossword board of
// a level as the game lays it out.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "foundation/UnicodeText.h"
#include "puzzle/LocationItem.h"
#include "puzzle/LocationsContainer.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/GridWordsOrder.h"
#include "tests/content/texts/ContentAssets.h"

namespace level_assets {

using namespace Vantor;
using namespace Vantor::Words;

struct LoadedFile {
    LocationStreamingItem item;
    LocationItemPtr location;
};

// Every file the locations config lists, parsed as the game parses it.
inline const std::vector<LoadedFile>& LoadedFiles() {
    static const std::vector<LoadedFile> files = [] {
        std::vector<LoadedFile> loaded;
        const auto config = content_test::ReadJsonAsset("Configs/LocationsConfigs");
        if (!config.is_object()) return loaded;
        const auto container = LocationsContainer::FromJson(config["locationsContainers"]["Simple"]);
        for (const auto& item : container.LocationStreamingItems()) {
            const auto text = content_test::ReadText(content_test::ResourcesDir() / (item.File + ".json"));
            loaded.push_back({item, LocationsContainer::DeserializeLocation(item, text)});
        }
        return loaded;
    }();
    return files;
}

// language name -> balance -> the balance's locations in config order
inline std::map<std::string, std::map<std::string, std::vector<LocationItemPtr>>> Balances() {
    std::map<std::string, std::map<std::string, std::vector<LocationItemPtr>>> balances;
    for (const auto& file : LoadedFiles())
        if (file.location) balances[ToString(file.item.Language)][file.item.Balance].push_back(file.location);
    return balances;
}

inline std::vector<LevelItemPtr> AllLevels() {
    std::vector<LevelItemPtr> levels;
    for (const auto& file : LoadedFiles())
        if (file.location) levels.insert(levels.end(), file.location->Levels().begin(), file.location->Levels().end());
    return levels;
}

inline std::string Id(const LevelItem& level) {
    const auto location = level.LevelLocation();
    return (location ? ToString(location->Language()) + "/" + location->Balance() : std::string("?")) + " " +
           std::to_string(level.LocationIndex) + "_" + std::to_string(level.LevelIndex);
}

inline std::string Utf8(const std::u32string& text) { return UnicodeText::ToUtf8(text); }

inline bool LaysOutCrossword(ELevelType style) {
    return style == ELevelType::Cross || style == ELevelType::SpecialItems || style == ELevelType::SpecialFood;
}

// The crossword of a level as the grid lays it out: its seed, or the series without one.
inline std::optional<CrossWordModel> LayOut(const LevelItem& level) {
    const auto words = GridWordsOrder::Sorted(level.Words);
    CrosswordsAlgorithm2 generator;
    if (level.Seed) return generator.GenerateCrossWord(words, 31, *level.Seed);
    return generator.Generate(words, 31, 50, 50);
}

// The letter cells of a laid-out crossword: each word's cells in letter order, a crossing
// square being one cell of both words.
struct Board {
    std::vector<std::u32string> words;
    std::vector<std::vector<int>> cells;   // word -> cell ids
    int cellCount = 0;

    explicit Board(const CrossWordModel& model) {
        std::map<std::pair<int, int>, int> ids;
        for (const auto& crossed : model.CrossedWords()) {
            words.push_back(crossed.Word);
            auto& wordCells = cells.emplace_back();
            for (int k = 0; k < crossed.Size(); ++k) {
                const bool across = crossed.WordDirection == EWordDirection::Horizontal;
                const std::pair<int, int> square{crossed.StartingPosition.x + (across ? k : 0),
                                                 crossed.StartingPosition.y + (across ? 0 : k)};
                const auto [it, added] = ids.emplace(square, cellCount);
                if (added) ++cellCount;
                wordCells.push_back(it->second);
            }
        }
    }

    // number of words through each cell
    std::vector<int> WordsThrough() const {
        std::vector<int> through(cellCount, 0);
        for (const auto& wordCells : cells)
            for (const int cell : wordCells) ++through[cell];
        return through;
    }
};

}  // namespace level_assets
