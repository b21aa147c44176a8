// The packed bee and food levels played on their real crossword: a player who picks the best
// word each move wins every one of them, whatever the modes' random placements.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

#include "puzzle/modes/SpecialFoodLevelParams.h"
#include "puzzle/modes/SpecialItemsLevelParams.h"
#include "tests/content/levels/LevelAssets.h"

using namespace Vantor::Words;
using namespace level_assets;

namespace {

constexpr int kPlays = 100;  // random placements tried per level

// Cells of the board by state, and the words they complete.
class Play {
public:
    Play(const Board& board, unsigned seed) : _board(board), _open(board.cellCount, false), _rng(seed) {}

    bool Solved(size_t word) const {
        return std::all_of(_board.cells[word].begin(), _board.cells[word].end(), [&](int c) { return _open[c]; });
    }
    bool AllSolved() const {
        for (size_t w = 0; w < _board.cells.size(); ++w)
            if (!Solved(w)) return false;
        return true;
    }
    bool IsOpen(int cell) const { return _open[cell]; }
    // Opens a cell; true when it was closed.
    bool Open(int cell) {
        if (_open[cell]) return false;
        _open[cell] = true;
        return true;
    }
    // A random closed letter of a random unsolved word, or -1.
    int RandomClosedCell() {
        std::vector<size_t> unsolved;
        for (size_t w = 0; w < _board.cells.size(); ++w)
            if (!Solved(w)) unsolved.push_back(w);
        if (unsolved.empty()) return -1;
        const auto& cells = _board.cells[unsolved[Draw(unsolved.size())]];
        std::vector<int> closed;
        for (const int c : cells)
            if (!_open[c]) closed.push_back(c);
        return closed[Draw(closed.size())];
    }
    size_t Draw(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_rng); }
    std::mt19937& Rng() { return _rng; }

private:
    const Board& _board;
    std::vector<bool> _open;
    std::mt19937 _rng;
};

// Bees sit on closed inner letters; an opened bee opens two more letters and flies to the hive;
// new bees come while fewer than the limit wait, until the level's count is reached.
bool GreedyWinsItems(const Board& board, const SpecialItemsLevelParams& params, unsigned seed) {
    Play play(board, seed);
    std::vector<bool> bee(board.cellCount, false);
    int onBoard = 0, brought = 0, moves = 0;

    auto place = [&](int count) {
        std::vector<int> candidates;
        for (const auto& cells : board.cells)
            for (size_t k = 1; k + 1 < cells.size(); ++k)
                if (!play.IsOpen(cells[k]) && !bee[cells[k]]) candidates.push_back(cells[k]);
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        std::shuffle(candidates.begin(), candidates.end(), play.Rng());
        for (int i = 0; i < count && i < int(candidates.size()); ++i, ++onBoard) bee[candidates[i]] = true;
    };
    auto openCells = [&](const std::vector<int>& cells) {
        std::deque<int> flying;
        for (const int c : cells)
            if (play.Open(c) && bee[c]) flying.push_back(c);
        while (!flying.empty()) {
            bee[flying.front()] = false;
            flying.pop_front();
            --onBoard;
            ++brought;
            for (int opened = 0; opened < 2;) {
                const int c = play.RandomClosedCell();
                if (c < 0) break;
                play.Open(c);
                ++opened;
                if (bee[c]) flying.push_back(c);
            }
        }
    };

    place(params.ItemsLimit);
    while (true) {
        if (onBoard < params.ItemsLimit) {
            const int rest = params.Items - (brought + onBoard);
            if (rest > 0) {
                int count = std::min(rest, 1 + int(play.Draw(std::min(rest, 2))));
                count = std::min(count, params.ItemsLimit - onBoard);
                place(count);
            }
        }
        if (brought >= params.Items) return true;
        if (play.AllSolved() || moves >= params.Turns) return false;
        // the unsolved word with the most bees, then the one with the fewest closed letters
        size_t best = board.cells.size();
        std::pair<int, int> bestKey{-1, 0};
        for (size_t w = 0; w < board.cells.size(); ++w) {
            if (play.Solved(w)) continue;
            int bees = 0, closed = 0;
            for (const int c : board.cells[w]) {
                bees += bee[c];
                closed += !play.IsOpen(c);
            }
            const std::pair<int, int> key{bees, -closed};
            if (key > bestKey) bestKey = key, best = w;
        }
        ++moves;
        openCells(board.cells[best]);
    }
}

// Food sits on letters of one word only, one item a word in turn; bad food only in words without
// food. Solving the food words alone feeds the animal.
bool FoodWordsFeedTheAnimal(const Board& board, const SpecialFoodLevelParams& params, unsigned seed) {
    Play play(board, seed);
    const auto through = board.WordsThrough();
    std::vector<int> item(board.cellCount, 0);  // 1 food, 2 bad food
    auto place = [&](int kind, int count) {
        std::vector<std::vector<int>> candidates;
        for (const auto& cells : board.cells) {
            if (std::any_of(cells.begin(), cells.end(), [&](int c) { return item[c] != 0; })) continue;
            std::vector<int> free;
            for (const int c : cells)
                if (through[c] == 1) free.push_back(c);
            if (!free.empty()) candidates.push_back(free);
        }
        std::shuffle(candidates.begin(), candidates.end(), play.Rng());
        int placed = 0;
        for (bool progress = true; progress && placed < count;) {
            progress = false;
            for (auto& free : candidates) {
                if (placed == count) break;
                std::shuffle(free.begin(), free.end(), play.Rng());
                const auto it = std::find_if(free.begin(), free.end(), [&](int c) { return item[c] == 0; });
                if (it == free.end()) continue;
                item[*it] = kind;
                ++placed;
                progress = true;
            }
        }
        return placed;
    };
    if (place(1, params.Food) < params.Food) return false;
    place(2, params.NoFood);
    int eaten = 0;
    for (const auto& cells : board.cells) {
        const bool bad = std::any_of(cells.begin(), cells.end(), [&](int c) { return item[c] == 2; });
        if (bad) continue;
        for (const int c : cells)
            if (play.Open(c) && item[c] == 1) ++eaten;
    }
    return eaten >= params.Food;
}

}  // namespace

TEST(SpecialLevelsPlay, BeeLevelsAreWonByPickingTheBestWord) {
    int levels = 0;
    for (const auto& level : AllLevels()) {
        if (level->TableStyle != ELevelType::SpecialItems) continue;
        SCOPED_TRACE(Id(*level));
        const auto model = LayOut(*level);
        ASSERT_TRUE(model);
        const Board board(*model);
        const SpecialItemsLevelParams params(*level);
        int lost = 0;
        for (int play = 0; play < kPlays; ++play) lost += !GreedyWinsItems(board, params, unsigned(play));
        EXPECT_EQ(lost, 0) << "lost " << lost << " of " << kPlays << " plays";
        ++levels;
    }
    EXPECT_GT(levels, 0);
}

TEST(SpecialLevelsPlay, FoodLevelsAreWonByTheFoodWords) {
    int levels = 0;
    for (const auto& level : AllLevels()) {
        if (level->TableStyle != ELevelType::SpecialFood) continue;
        SCOPED_TRACE(Id(*level));
        const auto model = LayOut(*level);
        ASSERT_TRUE(model);
        const Board board(*model);
        const SpecialFoodLevelParams params(*level);
        int lost = 0;
        for (int play = 0; play < kPlays; ++play) lost += !FoodWordsFeedTheAnimal(board, params, unsigned(play));
        EXPECT_EQ(lost, 0) << "lost " << lost << " of " << kPlays << " plays";
        ++levels;
    }
    EXPECT_GT(levels, 0);
}
