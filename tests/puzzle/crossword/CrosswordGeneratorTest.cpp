// The cell-matrix crossword generator: its words map, start squares, touching rules, growth at
// every crossing letter, and sound, repeatable layouts.
#include "puzzle/crossword/CrosswordGenerator.h"

#include "LayoutChecks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vantor::Words {
namespace {

using G = CrosswordGenerator;

// The map is walked as pairs of letter and words, and the first entry with that key is copied out.
// A letter with no entry gives an empty list, so a check on it need not ask first whether the key
// exists.
std::vector<std::u32string> WordsOf(const G::WordsMap& map, char32_t letter)
{
    for (const auto& [key, words] : map)
        if (key == letter)
            return words;
    return {};
}

TEST(CrosswordGenerator, WordsMapListsAWordOncePerLetterAndSkipsUnsuitableWords)
{
    // With a limit of 6, the 11 letters of TOOLONGWORD keep it out, so T never becomes a key. " BC
    // " is stored without its spaces. ABA stands twice under A because A occurs twice in it, and
    // once under B.
    const auto map = G::generateWordsMap({U"ABA", U" BC ", U"TOOLONGWORD", U"CAB"}, 6);
    std::vector<char32_t> letters;
    for (const auto& [letter, words] : map)
        letters.push_back(letter);
    EXPECT_EQ(letters, (std::vector<char32_t>{U'A', U'B', U'C'}));
    EXPECT_EQ(WordsOf(map, U'A'), (std::vector<std::u32string>{U"ABA", U"ABA", U"CAB"}));
    EXPECT_EQ(WordsOf(map, U'B'), (std::vector<std::u32string>{U"ABA", U"BC", U"CAB"}));
    EXPECT_EQ(WordsOf(map, U'C'), (std::vector<std::u32string>{U"BC", U"CAB"}));
    EXPECT_TRUE(WordsOf(map, U'T').empty());

    // A word with a mark is left out; the words after it are mapped.
    for (const std::u32string bad : {U"A-B", U"A_B", U"A\\B", U"A.B"}) {
        // The limit of 31 rules out length as the reason for skipping. The marked word holds A and
        // B itself, so if it were mapped even in part, an extra entry would show under one of
        // those letters.
        const auto skipped = G::generateWordsMap({U"AB", U"BC", bad, U"CD"}, 31);
        EXPECT_EQ(WordsOf(skipped, U'D'), std::vector<std::u32string>{U"CD"});
        EXPECT_EQ(WordsOf(skipped, U'B'), (std::vector<std::u32string>{U"AB", U"BC"}));
        EXPECT_EQ(WordsOf(skipped, U'A'), std::vector<std::u32string>{U"AB"});
    }
}

TEST(CrosswordGenerator, StartSquaresForTheFirstWord)
{
    // 3 x 3, a word of 2 letters: both directions where it fits both ways, then row only, then column only.
    const auto positions = G::getAvailableStartPosition(G::generateMatrix(3, 3), 2);
    // Each entry is a square, whether the word may run across from it, and whether it may run
    // down. Two letters on a side of 3 can start at 0 or 1 along their direction: (1, 2) fits
    // across but not down, (2, 1) the other way round. Vectors are compared, so the order counts
    // too: squares open both ways first, with x changing fastest, then the two one-way groups.
    const std::vector<G::CellPosition> expected{
        {{0, 0}, true, true}, {{1, 0}, true, true},  {{0, 1}, true, true},  {{1, 1}, true, true},
        {{0, 2}, true, false}, {{1, 2}, true, false}, {{2, 0}, false, true}, {{2, 1}, false, true},
    };
    EXPECT_EQ(positions, expected);
    EXPECT_TRUE(G::getAvailableStartPosition(G::generateMatrix(3, 3), 4).empty());
}

// The distance is the index of the letter that must land on the crossing, so the start lies that
// many squares before it, to the left for a row and above for a column. At distance 0 both starts
// are the same square, and one entry carries both flags.
TEST(CrosswordGenerator, StartSquaresByDistanceFromACrossing)
{
    struct Case {
        engine::Vector2Int at;
        int distance, length;
        std::vector<G::CellPosition> expected;
    };
    // Worked on the 5 x 5 board: for (4, 0) at distance 2 with 3 letters, the row starts at x = 2
    // and ends exactly at the edge (2 + 3 = 5), while the column would start at y = -2 and is
    // dropped. For (3, 4) at distance 0 with 2 letters, the row needs 3 + 2 = 5 and fits, the
    // column needs 4 + 2 = 6 and does not.
    const Case cases[] = {
        {{2, 2}, 0, 3, {{{2, 2}, true, true}}},
        {{2, 2}, 1, 3, {{{1, 2}, true, false}, {{2, 1}, false, true}}},
        {{0, 2}, 1, 3, {{{0, 1}, false, true}}},
        {{4, 0}, 0, 3, {{{4, 0}, false, true}}},
        {{4, 4}, 0, 3, {}},
        {{4, 0}, 2, 3, {{{2, 0}, true, false}}},
        {{3, 4}, 0, 2, {{{3, 4}, true, false}}},
    };
    const auto matrix = G::generateMatrix(5, 5);
    for (const auto& c : cases)
        EXPECT_EQ(G::getAvailableStartPositionByDistance(matrix, c.at, c.distance, c.length), c.expected)
            << c.at.x << "," << c.at.y << " d=" << c.distance;
}

TEST(CrosswordGenerator, LettersRefuseTouchingAWordOutsideACrossing)
{
    auto matrix = G::generateMatrix(6, 6);
    auto placed = G::fillMatrix(matrix, {{1, 2}, true, false}, U"CAT");
    ASSERT_TRUE(placed.has_value());
    matrix = *placed;
    // Rows are printed from y = 0 down with a dash for an empty square, so CAT covers (1, 2) to
    // (3, 2). The cases below are measured against these squares.
    EXPECT_EQ(G::formatMatrixIntoUI(matrix), "------\n------\n-CAT--\n------\n------\n------\n");

    struct Case {
        const char* what;
        G::CellPosition start;
        std::u32string word;
        bool fits;
    };
    // A letter on a filled square must equal the one there, and a letter on an empty square may
    // not lie next to a filled one unless the two are equal and follow each other in the word's
    // own direction. BOA from (2, 0) would put O at (2, 1), right above the A, and is refused; AAB
    // from (2, 1) puts an A there and is accepted. ARC fails in the same way, with R above the C.
    // Running along CAT's own row is refused even with identical letters.
    const Case cases[] = {
        {"down from the A", {{2, 2}, false, true}, U"ATE", true},
        {"down from the A with another letter", {{2, 2}, false, true}, U"BED", false},
        {"down onto the A from a different letter", {{2, 0}, false, true}, U"BOA", false},
        {"down onto the A from an equal letter", {{2, 1}, false, true}, U"AAB", true},
        {"along the same row over the word", {{1, 2}, true, false}, U"CAT", false},
        {"down beside the word", {{0, 1}, false, true}, U"BED", false},
        {"across right below the word", {{1, 3}, true, false}, U"ON", false},
        {"across just after its end", {{4, 2}, true, false}, U"ON", false},
        {"across ending just before its start", {{0, 2}, true, false}, U"O", false},
        {"down from the C", {{1, 2}, false, true}, U"COD", true},
        {"down ending on the C", {{1, 0}, false, true}, U"ARC", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(G::fillMatrix(matrix, c.start, c.word).has_value(), c.fits) << c.what;
}

TEST(CrosswordGenerator, GrowsFromAWordAtEveryOccurrenceOfTheCrossingLetter)
{
    // BAAC can hang on the A of CAR by its second or third letter; only the third has an equal
    // letter before it, so it starts two squares up.
    auto matrix = *G::fillMatrix(G::generateMatrix(7, 7), {{0, 4}, true, false}, U"CAR");
    const auto map = G::generateWordsMap({U"CAR", U"BAAC"}, 7);
    // The A of CAR is at (1, 4). Starting BAAC at (1, 3) would put its B right above that A, which
    // is refused; starting at (1, 2) puts an A there and fits. Hanging BAAC by its C from the C of
    // CAR would put an A above that C, so one layout is left. CAR is in the map as well, but it is
    // passed as already used.
    const auto grown = G::fillFromStartPosition(matrix, map, {U"CAR"}, {0, 4});
    ASSERT_EQ(grown.NewUsedWords.size(), 1u);
    EXPECT_EQ(grown.NewUsedWords.front().Word, U"BAAC");
    EXPECT_EQ(grown.NewUsedWords.front().Position, (engine::Vector2Int{1, 2}));
    EXPECT_EQ(G::indexOfAll(std::u32string(U"ABAB"), U'A'), (std::vector<int>{0, 2}));
    // The original matrix is left as it was.
    EXPECT_FALSE(G::getCellByPosition(matrix, {1, 2})->IsUsed);
    EXPECT_EQ(G::getCellByPosition(grown.NewMatrix, {1, 5})->Value, U'C');
}

TEST(CrosswordGenerator, LayoutsAreSoundAndRepeatable)
{
    for (const auto& words : testing::MakeWordLists(5, 60, 2, 7, 2, 6)) {
        G generator;
        // One generator serves all seeds and the repeated call below, so a layout that depended on
        // what an earlier call left behind would show up as a difference.
        for (int seed : {0, 50, 300}) {
            const auto model = generator.GenerateCrossWord(words, 20, seed);
            ASSERT_FALSE(model.CrossedWords().empty());
            testing::ExpectSoundLayout(model.CrossedWords());
            testing::ExpectConnected(model.CrossedWords());
            for (const auto& word : model.CrossedWords()) {
                EXPECT_NE(std::find(words.begin(), words.end(), word.Word), words.end());
                EXPECT_GE(word.StartingPosition.x, 0);
                // The end position is one square past the last letter, so a word whose last letter
                // is on square 19 ends at 20, which is still inside a board of 20.
                EXPECT_LE(word.EndPosition().x, 20);
                EXPECT_LE(word.EndPosition().y, 20);
            }
            EXPECT_EQ(generator.GenerateCrossWord(words, 20, seed), model);
        }
    }
}

TEST(CrosswordGenerator, SingleWordLiesAcrossWhereBothDirectionsFit)
{
    G generator;
    const auto model = generator.GenerateCrossWord({U"WORD"}, 10, 3);
    ASSERT_EQ(model.CrossedWords().size(), 1u);
    const auto& word = model.CrossedWords().front();
    // Four letters on a board of 10 fit from a start of at most 6, since 6 + 4 = 10. Nearer to an
    // edge only one direction may be possible, so the direction is left unchecked there.
    const bool bothFit = word.StartingPosition.x <= 6 && word.StartingPosition.y <= 6;
    if (bothFit) {
        EXPECT_EQ(word.WordDirection, EWordDirection::Horizontal);
    }
    EXPECT_LE(word.EndPosition().x, 10);
    EXPECT_LE(word.EndPosition().y, 10);
}

TEST(CrosswordGenerator, SeriesWithWordsLeftOutOfTheMap)
{
    G generator;
    // The word with a mark never appears; the words after it are still laid out.
    const std::vector<std::u32string> words{U"CAT", U"TOE", U"A-B", U"ACT"};
    const auto model = generator.Generate(words, 31, 20, 50);
    ASSERT_TRUE(model.has_value());
    std::vector<std::u32string> laid;
    for (const auto& word : model->CrossedWords())
        laid.push_back(word.Word);
    // Sorted because the order in which the words are laid is not part of what is checked here.
    std::sort(laid.begin(), laid.end());
    EXPECT_EQ(laid, (std::vector<std::u32string>{U"ACT", U"CAT", U"TOE"}));
    testing::ExpectSoundLayout(model->CrossedWords());
    // A series with a count of 0 has no layout to return and gives no value, whereas a single call
    // with an empty list still returns a model, with no words in it.
    EXPECT_FALSE(generator.Generate(words, 31, 0, 50).has_value());
    EXPECT_TRUE(generator.GenerateCrossWord({}, 31, 0).CrossedWords().empty());
}

} // namespace
} // namespace Vantor::Words
