// A level file as the game reads it, each level's stored form read back, and the crossword of
// each level's words laid out as the grid lays it out.
#include <map>
#include <utility>

#include "FuzzWorld.h"
#include "foundation/UnicodeText.h"
#include "gameplay/WordsCrossUIManager.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LocationItem.h"
#include "puzzle/LocationStreamingItem.h"
#include "puzzle/LocationsContainer.h"
#include "puzzle/crossword/GridWordsOrder.h"

using namespace Vantor::Words;

namespace {

// Words that cross share their letter; every word lies on the board.
void CheckLayout(const CrossWordModel& model, const std::vector<std::u32string>& words) {
    // Holds the letter on each square taken so far, so a later word can be compared with the
    // earlier ones it crosses.
    std::map<std::pair<int, int>, char32_t> squares;
    for (const auto& placed : model.CrossedWords()) {
        const bool across = placed.WordDirection == EWordDirection::Horizontal;
        for (int i = 0; i < static_cast<int>(placed.Word.size()); ++i) {
            // Only one coordinate grows with i: from (3, 2), the letter at i = 2 lies at (5, 2)
            // across or (3, 4) down.
            const int x = placed.StartingPosition.x + (across ? i : 0);
            const int y = placed.StartingPosition.y + (across ? 0 : i);
            pellow_fuzz::Check(
                x >= 0 && y >= 0 && x < WordsCrossUIManager::MaxLength && y < WordsCrossUIManager::MaxLength,
                "a crossword word leaves the board:", Vantor::UnicodeText::ToUtf8(placed.Word));
            // emplace leaves an occupied square as it was and returns its entry, so the next check
            // compares the new letter with the first one placed there.
            const auto [square, added] = squares.emplace(std::make_pair(x, y), placed.Word[static_cast<size_t>(i)]);
            pellow_fuzz::Check(added || square->second == placed.Word[static_cast<size_t>(i)],
                               "crossing words disagree on a letter:", Vantor::UnicodeText::ToUtf8(placed.Word));
        }
    }
    // Only the counts are compared, which catches a dropped word but not one swapped for another.
    pellow_fuzz::Check(model.CrossedWords().size() == words.size(), "a layout misses words");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellow_fuzz::Begin();
    LocationStreamingItem file;
    file.LocationIndex = 1;
    const LocationItemPtr location = LocationsContainer::DeserializeLocation(file, pellow_fuzz::Text(data, size));
    // A rejected file is a normal outcome and ends the run without a failure.
    if (!location) return 0;
    for (const LevelItemPtr& level : location->Levels()) {
        if (!level) continue;
        // The JSON goes through text and back, as it would in storage, so that writing and parsing
        // are tested along with the conversion.
        const LevelItemPtr stored = LevelItem::FromJson(nlohmann::json::parse(level->ToJson().dump()));
        pellow_fuzz::Check(stored && stored->ToJson() == level->ToJson(), "a stored level reads back otherwise");
        const std::vector<std::u32string> words = GridWordsOrder::Sorted(level->Words);
        if (words.empty()) continue;
        // A word set that gets no layout is allowed; only a layout that was produced has to keep
        // the rules.
        if (const auto model = WordsCrossUIManager::LayOut(level.get(), words)) CheckLayout(*model, words);
    }
    return 0;
}
