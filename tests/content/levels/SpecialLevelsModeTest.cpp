// Every packed special level of both languages offered to its own game mode on the grid the game
// gives it (the level's crossword for bees and food, the score grid for score): the mode takes
// the level with all its items on the board, and a careful player then wins it in that mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "puzzle/modes/SpecialFoodGameModeController.h"
#include "puzzle/modes/SpecialFoodLevelParams.h"
#include "puzzle/modes/SpecialItemsGameModeController.h"
#include "puzzle/modes/SpecialItemsLevelParams.h"
#include "puzzle/modes/SpecialScoreGameModeController.h"
#include "puzzle/modes/SpecialScoreLevelParams.h"
#include "tests/content/levels/LevelAssets.h"
#include "tests/puzzle/modes/ModeWorld.h"

namespace Vantor::Words::testing {
namespace {

using Crossings = std::vector<std::tuple<std::u32string, int, std::u32string, int>>;

// Plays the packed special levels through the real mode controllers, one test per mode. For each
// matching level a test builds the board, creates the mode, has it accept the level through
// CheckEnableMode, compares its numbers with the level's parameters and solves words through the
// hub until a level end is recorded. Board, hub and world belong to the fixture and are shared by
// all levels of a test, so EndScene has to close one level before the next board is made. The
// helpers turn a crossword layout into such a board and read its items and closed letters.
class PackedSpecialLevels : public ModeWorld {
protected:
    // The level's words in the order its crossword places them, with the squares they share.
    void MakeCrosswordBoard(const LevelItem& level) {
        const auto model = level_assets::LayOut(level);
        // A failed ASSERT leaves only this helper and not the calling test, which is why callers
        // look at grid before they go on.
        ASSERT_TRUE(model) << "no layout";
        const level_assets::Board board(*model);
        std::map<int, std::pair<std::u32string, int>> firstUse;  // cell -> first word and letter
        Crossings shared;
        for (size_t w = 0; w < board.words.size(); ++w)
            for (size_t k = 0; k < board.cells[w].size(); ++k) {
                // emplace keeps the entry already there, so the first word through a cell stays
                // its owner and later ones are recorded as crossing it. If a cell is letter 2 of
                // the first word and letter 0 of the second, shared receives first, 2, second, 0.
                const auto [it, first] = firstUse.emplace(board.cells[w][k], std::pair{board.words[w], int(k)});
                if (!first) shared.emplace_back(it->second.first, it->second.second, board.words[w], int(k));
            }
        MakeBoard(board.words, ELevelType::Cross, shared);
    }

    int ItemsIn(const std::u32string& word, ECellItemId kind) const {
        int count = 0;
        // An item on a crossing counts for both words, because its cell lists both.
        for (auto* cell : grid->ItemCells(kind))
            count += cell->special && std::count(cell->words.begin(), cell->words.end(), word) > 0;
        return count;
    }
    int ClosedIn(const std::u32string& word) const {
        int closed = 0;
        for (int k = 0; k < int(word.size()); ++k) closed += !grid->Cell(word, k)->opened;
        return closed;
    }
};

TEST_F(PackedSpecialLevels, BeeLevelsAreTakenAndWonByTheWordWithTheMostBees) {
    // Counts the levels really played. Without the final check the test would also pass if no
    // level had this style.
    int levels = 0;
    for (const auto& level : level_assets::AllLevels()) {
        if (level->TableStyle != ELevelType::SpecialItems) continue;
        SCOPED_TRACE(level_assets::Id(*level));
        ++levels;
        MakeCrosswordBoard(*level);
        if (!grid) continue;
        auto* mode = MakeMode<SpecialItemsGameModeController>();
        mode->_speedSpecialItemsFly = 0.1f;
        const SpecialItemsLevelParams params(*level);
        // Has to succeed before the numbers below are read, as it is the call that hands the level
        // to the mode.
        ASSERT_TRUE(mode->CheckEnableMode(level, grid->GetTableStyle()));
        EXPECT_EQ(mode->MaxMoves(), params.Turns);
        EXPECT_GT(mode->ItemsOnBoard(), 0);
        // The board starts with as many bees as the limit allows, but no more than the level has:
        // a limit of 3 with 5 bees gives 3, with 2 bees gives 2.
        EXPECT_EQ(mode->ItemsOnBoard(), std::min(params.ItemsLimit, params.Items));
        // Also stops when all words are solved without a level end, so a level that cannot be won
        // fails the check below instead of looping on.
        while (hub->levelEnds.empty() && !hub->IsAllCompleted()) {
            std::u32string best;
            std::pair<int, int> bestKey{-1, 0};
            for (const auto& word : hub->words) {
                if (hub->Solved(word)) continue;
                // Pairs compare by the first value and then the second. The closed count is
                // negated so that fewer closed letters rank higher: 2 bees with 3 closed beats 2
                // bees with 5 closed, and both beat 1 bee.
                const std::pair<int, int> key{ItemsIn(word, ECellItemId::BUMBLEBEE), -ClosedIn(word)};
                // The starting key of -1 lies below any real count, so a word without bees can
                // still be chosen. On a tie the earlier word stays.
                if (key > bestKey) bestKey = key, best = word;
            }
            hub->Solve(best);
            // Time moves on before the next choice, so the next word is picked from the board as
            // it stands after this one has played out.
            world.Advance(3.0);
        }
        // Expects exactly one recorded end, and a won one. A loss, a second end or none at all
        // gives a different vector.
        EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true})) << "after " << mode->CurrentMove() << " moves, "
                                                             << mode->BroughtItems() << " bees home";
        EndScene();
    }
    EXPECT_GT(levels, 0);
}

TEST_F(PackedSpecialLevels, FoodLevelsHoldAllTheirFoodAndTheFoodWordsFeedTheAnimal) {
    int levels = 0;
    for (const auto& level : level_assets::AllLevels()) {
        if (level->TableStyle != ELevelType::SpecialFood) continue;
        SCOPED_TRACE(level_assets::Id(*level));
        ++levels;
        MakeCrosswordBoard(*level);
        if (!grid) continue;
        auto* mode = MakeMode<SpecialFoodGameModeController>();
        mode->_speedSpecialItemsFly = 0.1f;
        const SpecialFoodLevelParams params(*level);
        ASSERT_TRUE(mode->CheckEnableMode(level, grid->GetTableStyle()));
        EXPECT_EQ(mode->Animal(), params.Animal);
        EXPECT_EQ(mode->GeneratedItems(), params.Food) << "the crossword does not hold the food";
        EXPECT_EQ(mode->NeedItems(), params.Food);
        std::set<std::u32string> foodWords;
        // The words are collected before any is solved, since solving changes the board. The set
        // keeps a word with several food items from being solved twice.
        for (auto* cell : grid->ItemCells(ECellItemId::FOOD)) foodWords.insert(cell->words.begin(), cell->words.end());
        for (const auto& word : foodWords) {
            EXPECT_EQ(ItemsIn(word, ECellItemId::FOOD_BAD), 0) << "bad food beside food";
            // No further word is solved once the level has ended.
            if (!hub->levelEnds.empty()) break;
            hub->Solve(word);
            world.Advance(3.0);
        }
        EXPECT_EQ(mode->EatenBadItems(), 0);
        EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true})) << mode->EatenItems() << " of " << mode->NeedItems();
        EndScene();
    }
    EXPECT_GT(levels, 0);
}

TEST_F(PackedSpecialLevels, ScoreLevelsAreTakenOnTheScoreGridAndWonByTheLongestWords) {
    int levels = 0;
    for (const auto& level : level_assets::AllLevels()) {
        if (level->TableStyle != ELevelType::SpecialScore) continue;
        SCOPED_TRACE(level_assets::Id(*level));
        ++levels;
        // The words go in without crossings, as this grid does not come from a crossword layout.
        MakeBoard(level->Words, ELevelType::SpecialScore);
        auto* mode = MakeMode<SpecialScoreGameModeController>();
        const SpecialScoreLevelParams params(*level);
        ASSERT_TRUE(mode->CheckEnableMode(level, grid->GetTableStyle()));
        EXPECT_EQ(mode->MaxMoves(), params.Turns);
        EXPECT_EQ(mode->NeedSpecialScore(), params.Score);
        auto words = level->Words;
        // Sorts a copy, longest first, and leaves the level itself untouched. Words of equal
        // length keep their order in the level, so the run is the same each time.
        std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        for (const auto& word : words) {
            if (!hub->levelEnds.empty()) break;
            hub->Solve(word);
        }
        EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true}))
            << mode->SpecialScore() << " of " << params.Score << " points in " << mode->CurrentMove() << " moves";
        EndScene();
    }
    EXPECT_GT(levels, 0);
}

}  // namespace
}  // namespace Vantor::Words::testing
