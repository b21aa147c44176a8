// The seeded crossword generator: sound and repeatable layouts, small boards, the series' choice of
// layout, and lists that cannot be laid out.
#include "puzzle/crossword/CrosswordsAlgorithm2.h"

#include "LayoutChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Vantor::Words {
namespace {

using testing::ExpectConnected;
using testing::ExpectSoundLayout;
using testing::MakeWordLists;

// The first word starts at (12, 12), as the single-word test below pins down, so this board has
// room for a first word of up to 31 - 12 = 19 letters.
constexpr int kBoard = 31;

// The given list is taken by value because it is sorted here. Sorting both sides ignores the order
// of placement but still notices a word that is missing, foreign or laid twice.
bool SameWords(std::vector<std::u32string> given, const CrossWordModel& model)
{
    std::vector<std::u32string> placed;
    for (const auto& word : model.CrossedWords())
        placed.push_back(word.Word);
    std::sort(given.begin(), given.end());
    std::sort(placed.begin(), placed.end());
    return given == placed;
}

// Ends are one past the last letter, so an end equal to the board size still means that the last
// letter is on the last square.
void ExpectInsideBoard(const CrossWordModel& model, int board)
{
    for (const auto& word : model.CrossedWords()) {
        EXPECT_GE(word.StartingPosition.x, 0);
        EXPECT_GE(word.StartingPosition.y, 0);
        EXPECT_LE(word.EndPosition().x, board);
        EXPECT_LE(word.EndPosition().y, board);
    }
}

TEST(CrosswordsAlgorithm2, LayoutsOfManyWordListsAreSoundAndRepeatable)
{
    int complete = 0;
    for (const auto& words : MakeWordLists(7, 300, 2, 9, 2, 7)) {
        for (int seed : {0, 50, 1234}) {
            CrosswordsAlgorithm2 generator;
            const auto model = generator.GenerateCrossWord(words, kBoard, seed);
            ExpectInsideBoard(model, kBoard);
            // Called for the failures it reports where two words disagree on a shared square; the
            // returned squares are not needed. This and the board limits are all that is asked of
            // an incomplete layout, while the touching and connection checks apply only when every
            // word was placed.
            testing::ReadSquares(model.CrossedWords());
            if (model.CrossedWords().size() == words.size()) {
                ++complete;
                EXPECT_TRUE(SameWords(words, model));
                ExpectSoundLayout(model.CrossedWords());
                ExpectConnected(model.CrossedWords());
            }
            // A new object, so that equality shows the layout to follow from the words, board and
            // seed alone.
            CrosswordsAlgorithm2 again;
            EXPECT_EQ(again.GenerateCrossWord(words, kBoard, seed), model);
        }
    }
    // Without this the stricter checks above could be skipped for every list and the test would
    // still pass.
    EXPECT_GT(complete, 0);
}

TEST(CrosswordsAlgorithm2, SmallBoardsAreProbedSafely)
{
    // Words run up to the edges: every probe near them must stay on the board.
    for (int board : {13, 14, 16, 18}) {
        for (const auto& words : MakeWordLists(board, 150, 3, 8, 2, 6)) {
            CrosswordsAlgorithm2 generator;
            for (int seed = 0; seed < 10; ++seed) {
                const auto model = generator.GenerateCrossWord(words, board, seed);
                ExpectInsideBoard(model, board);
                if (model.CrossedWords().size() == words.size())
                    ExpectSoundLayout(model.CrossedWords());
            }
        }
    }
}

TEST(CrosswordsAlgorithm2, SeriesReturnsACompleteLayoutWheneverOneSeedGivesIt)
{
    for (const auto& words : MakeWordLists(11, 200, 4, 9, 2, 7)) {
        CrosswordsAlgorithm2 generator;
        int seed = 0;
        // Tries up to 50 seeds in steps of 50. On success the seed of a complete layout is written
        // to the last argument, otherwise -1.
        const bool anyComplete = generator.TryGenerate(words, kBoard, 50, 50, seed);
        const auto best = generator.Generate(words, kBoard, 50, 50);
        if (anyComplete) {
            ASSERT_TRUE(best.has_value());
            EXPECT_TRUE(SameWords(words, *best));
            ExpectSoundLayout(best->CrossedWords());
            // The reported seed must be usable on its own: a single call with it has to place
            // every word again.
            EXPECT_EQ(generator.GenerateCrossWord(words, kBoard, seed).CrossedWords().size(), words.size());
        } else {
            EXPECT_EQ(seed, -1);
            // Without a complete layout the series may still hand back a partial one, so a caller
            // has to compare the word count and not just test for a value.
            if (best) {
                EXPECT_LT(best->CrossedWords().size(), words.size());
            }
        }
    }
}

// Width and height from the least start to the greatest end square.
std::pair<int, int> Extent(const CrossWordModel& model)
{
    // The limits start far outside any board so that the first word replaces them. With no words
    // the result would be negative; the caller passes only complete layouts of at least four
    // words.
    int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
    for (const auto& word : model.CrossedWords()) {
        minX = std::min(minX, word.StartingPosition.x);
        minY = std::min(minY, word.StartingPosition.y);
        maxX = std::max(maxX, word.EndPosition().x);
        maxY = std::max(maxY, word.EndPosition().y);
    }
    // An end lies one past the last letter only along the word's direction. WORD across from (12,
    // 12) ends at (16, 12) and so measures 4 by 0, not 4 by 1.
    return {maxX - minX, maxY - minY};
}

TEST(CrosswordsAlgorithm2, NoLaterCompleteLayoutOfTheSeriesIsSquarerThanTheChosenOne)
{
    int compared = 0;
    for (const auto& words : MakeWordLists(17, 60, 4, 7, 3, 6)) {
        CrosswordsAlgorithm2 generator;
        std::vector<CrossWordModel> complete;
        // Replays the seeds of the series below, 0, 50, ... 2450, and keeps the complete layouts
        // in the order of the attempts.
        for (int seed = 0; seed < 50 * 50; seed += 50) {
            auto model = generator.GenerateCrossWord(words, kBoard, seed);
            if (model.CrossedWords().size() == words.size())
                complete.push_back(std::move(model));
        }
        const auto best = generator.Generate(words, kBoard, 50, 50);
        if (complete.empty())
            continue;
        ASSERT_TRUE(best.has_value());
        // Different seeds can give the same layout, so the search runs from the back and finds its
        // last occurrence. Only layouts made after that one are then compared.
        const auto chosen = std::find(complete.rbegin(), complete.rend(), *best);
        ASSERT_NE(chosen, complete.rend());
        const auto [w, h] = Extent(*best);
        for (auto later = complete.rbegin(); later != chosen; ++later) {
            const auto [b, c] = Extent(*later);
            // An equal difference between the sides counts as squarer, so a later tie should have
            // replaced the choice. The other two conditions accept one side growing by 1 if the
            // other shrinks: against 6 x 6, a later 7 x 5 passes the second and 5 x 7 the third,
            // though both are less square.
            const bool squarer = std::abs(c - b) <= std::abs(h - w) || (c < h && b < w + 2) || (c < h + 2 && b < w);
            EXPECT_FALSE(squarer) << b << "x" << c << " after " << w << "x" << h;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

TEST(CrosswordsAlgorithm2, FirstAttemptOfTheSeriesIsTheSeedZeroLayout)
{
    for (const auto& words : MakeWordLists(13, 100, 3, 7, 2, 6)) {
        CrosswordsAlgorithm2 generator;
        const auto seedZero = generator.GenerateCrossWord(words, kBoard, 0);
        // One attempt means that only seed 0 is tried. The series returns that layout even if it
        // is partial, and no value only when it is empty.
        const auto first = generator.Generate(words, kBoard, 1, 50);
        ASSERT_EQ(first.has_value(), !seedZero.CrossedWords().empty());
        if (first) {
            EXPECT_EQ(*first, seedZero);
        }
    }
}

TEST(CrosswordsAlgorithm2, SingleWordLiesAtTheStartSquareAcross)
{
    CrosswordsAlgorithm2 generator;
    for (int seed : {0, 7, 99}) {
        const auto model = generator.GenerateCrossWord({U"WORD"}, kBoard, seed);
        ASSERT_EQ(model.CrossedWords().size(), 1u);
        const auto& word = model.CrossedWords().front();
        // The start does not move with the seed, and the end is 12 + 4 = 16, one past the D.
        EXPECT_EQ(word.StartingPosition, (engine::Vector2Int{12, 12}));
        EXPECT_EQ(word.WordDirection, EWordDirection::Horizontal);
        EXPECT_EQ(word.EndPosition(), (engine::Vector2Int{16, 12}));
    }
}

TEST(CrosswordsAlgorithm2, FirstWordMustFitOnTheBoard)
{
    struct Case {
        std::u32string word;
        int board;
        bool fits;
    };
    // The word must satisfy 12 + length <= board: 19 letters reach exactly 31 and 20 would need
    // 32; ABC fits on 15 and ABCD needs 16. On a board of 12 the start square itself is already
    // outside.
    const Case cases[] = {
        {std::u32string(19, U'A'), 31, true},
        {std::u32string(20, U'A'), 31, false},
        {U"ABC", 15, true},
        {U"ABCD", 15, false},
        {U"A", 12, false},
        {U"A", 0, false},
    };
    for (const auto& c : cases) {
        CrosswordsAlgorithm2 generator;
        EXPECT_EQ(generator.GenerateCrossWord({c.word}, c.board, 0).CrossedWords().size(), c.fits ? 1u : 0u)
            << c.word.size() << " letters on " << c.board;
        EXPECT_EQ(generator.Generate({c.word}, c.board, 3, 50).has_value(), c.fits);
    }
}

TEST(CrosswordsAlgorithm2, ListsThatCannotBeLaidOut)
{
    // In the last list ABC and CDE could cross at C, but XYZ shares no letter with either, and one
    // such word empties the whole result instead of giving a partial layout.
    const std::vector<std::vector<std::u32string>> lists{
        {},
        {U"ABC", U"XYZ"},
        {U"ABC", U"CDE", U"XYZ"},
    };
    for (const auto& words : lists) {
        CrosswordsAlgorithm2 generator;
        EXPECT_TRUE(generator.GenerateCrossWord(words, kBoard, 0).CrossedWords().empty());
        EXPECT_FALSE(generator.Generate(words, kBoard, 50, 50).has_value());
        EXPECT_FALSE(generator.TryGenerateCrossWord(words, kBoard, 0));
        // Preset to another value so that the -1 below can only have been written by the call.
        int seed = 123;
        EXPECT_FALSE(generator.TryGenerate(words, kBoard, 50, 50, seed));
        EXPECT_EQ(seed, -1);
    }
}

TEST(CrosswordsAlgorithm2, SeriesWithoutAttempts)
{
    const std::vector<std::u32string> words{U"CAT", U"ACT"};
    CrosswordsAlgorithm2 generator;
    for (int iterations : {0, -3}) {
        int seed = 5;
        EXPECT_FALSE(generator.TryGenerate(words, kBoard, iterations, 50, seed));
        EXPECT_EQ(seed, -1);
        EXPECT_FALSE(generator.Generate(words, kBoard, iterations, 50).has_value());
    }
    // Here the preset is -1, the failure value, and the expected 0 shows that the very first
    // attempt succeeded.
    int seed = -1;
    EXPECT_TRUE(generator.TryGenerate(words, kBoard, 50, 50, seed));
    EXPECT_EQ(seed, 0);
}

TEST(CrosswordsAlgorithm2, CrossingWordsShareTheirCommonLetter)
{
    // Both have two matches: the later given word goes first, the other crosses it at O or H.
    CrosswordsAlgorithm2 generator;
    const auto model = generator.GenerateCrossWord({U"HELLO", U"OHM"}, kBoard, 0);
    ASSERT_EQ(model.CrossedWords().size(), 2u);
    // The model lists the words in the order they were laid, not the order given.
    EXPECT_EQ(model.CrossedWords()[0].Word, U"OHM");
    EXPECT_EQ(model.CrossedWords()[1].WordDirection, EWordDirection::Vertical);
    ExpectSoundLayout(model.CrossedWords());
}

} // namespace
} // namespace Vantor::Words
