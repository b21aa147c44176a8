// The boardless crossword generator: word and clue entries, pair scores, squares of a word, layouts
// crossing on equal letters, and the series.
#include "puzzle/crossword/Crossword.h"
#include "puzzle/crossword/CrosswordsAlgorithm.h"

#include "LayoutChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Vantor::Words {
namespace {

using CrossedWord = CrossWordModel::CrossedWord;

// Builds a word at a fixed place without running a generator, so that the scoring and square
// functions can be tested alone. The clue is set to the word itself.
CrossedWord Placed(std::u32string word, int x, int y, EWordDirection direction)
{
    CrossedWord placed(word, word);
    placed.StartingPosition = {x, y};
    placed.WordDirection = direction;
    return placed;
}

constexpr auto H = EWordDirection::Horizontal;
constexpr auto V = EWordDirection::Vertical;

TEST(CrosswordsAlgorithm, InputEntriesSplitIntoWordAndClue)
{
    struct Case {
        std::u32string entry, word, clue;
    };
    // The entry is cut at the first slash only. The word loses its outer spaces, but the clue
    // keeps its own and any later slash: " CAT / a/pet " gives CAT and " a/pet ". Without a slash
    // the trimmed word is also its clue.
    const Case cases[] = {
        {U"CAT", U"CAT", U"CAT"},
        {U"  CAT ", U"CAT", U"CAT"},
        {U"CAT/a pet", U"CAT", U"a pet"},
        {U" CAT / a/pet ", U"CAT", U" a/pet "},
    };
    for (const auto& c : cases) {
        const auto read = CrosswordsAlgorithm::ReadInputWord(c.entry);
        EXPECT_EQ(read.Word, c.word);
        EXPECT_EQ(read.Clue, c.clue);
    }
}

// The scores seen here: -1 refuses the candidate, 0 means the two words do not affect each other,
// 1 is a crossing on an equal letter, and 2 is a parallel word on the neighbouring line with a gap
// between the two along their direction.
TEST(CrosswordsAlgorithm, PairScores)
{
    struct Case {
        const char* what;
        CrossedWord placed, candidate;
        int score;
    };
    // CAT from x = 5 and DOG on x = 0 to 2 in the next row leave columns 3 and 4 free and score 2,
    // while overlapping columns give -1. Two rows apart the overlap no longer matters and the
    // score is 0. DOG down from (3, 0) shares no square with CAT on x = 0 to 2, yet it is refused
    // because its D would directly follow the T.
    const Case cases[] = {
        {"parallel rows far apart", Placed(U"CAT", 0, 0, H), Placed(U"DOG", 0, 2, H), 0},
        {"parallel rows close, gap between", Placed(U"CAT", 5, 0, H), Placed(U"DOG", 0, 1, H), 2},
        {"parallel rows close, overlapping", Placed(U"CAT", 0, 0, H), Placed(U"DOG", 1, 1, H), -1},
        {"parallel columns far apart", Placed(U"CAT", 0, 0, V), Placed(U"DOG", 3, 0, V), 0},
        {"parallel columns close, gap between", Placed(U"CAT", 0, 0, V), Placed(U"DOG", 1, 4, V), 2},
        {"down word crossing on the same letter", Placed(U"CAT", 0, 0, H), Placed(U"ART", 1, 0, V), 1},
        {"down word crossing on another letter", Placed(U"CAT", 0, 0, H), Placed(U"DOG", 1, 0, V), -1},
        {"down word in a far column", Placed(U"CAT", 0, 0, H), Placed(U"DOG", 5, 0, V), 0},
        {"down word touching the end", Placed(U"CAT", 0, 0, H), Placed(U"DOG", 3, 0, V), -1},
        {"across word crossing on the same letter", Placed(U"CAT", 0, 0, V), Placed(U"TEN", 0, 2, H), 1},
        {"across word crossing on another letter", Placed(U"CAT", 0, 0, V), Placed(U"DOG", 0, 1, H), -1},
        {"across word in a far row", Placed(U"CAT", 0, 0, V), Placed(U"DOG", 0, 6, H), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrosswordsAlgorithm::CanAccept(c.placed, c.candidate), c.score) << c.what;
}

TEST(CrosswordsAlgorithm, SquaresAndLettersOfAWord)
{
    const auto down = Placed(U"BANANA", 2, 3, V);
    EXPECT_EQ(CrosswordsAlgorithm::TileAtWordPosition(down, 0), (engine::Vector2Int{2, 3}));
    EXPECT_EQ(CrosswordsAlgorithm::TileAtWordPosition(down, 5), (engine::Vector2Int{2, 8}));
    // Six letters have positions 0 to 5; one step past either end throws instead of giving a
    // square outside the word.
    EXPECT_THROW(CrosswordsAlgorithm::TileAtWordPosition(down, 6), std::out_of_range);
    EXPECT_THROW(CrosswordsAlgorithm::TileAtWordPosition(down, -1), std::out_of_range);
    auto broken = down;
    // A direction outside the enum, forced by a cast. Position 0 is in range, so the exception can
    // come only from the direction.
    broken.WordDirection = static_cast<EWordDirection>(7);
    EXPECT_THROW(CrosswordsAlgorithm::TileAtWordPosition(broken, 0), std::invalid_argument);

    EXPECT_EQ(CrosswordsAlgorithm::LetterOnTile(down, {2, 4}), U'A');
    // A square the word does not cover yields the character 0 as a marker, not an exception. (2,
    // 9) below is the first square after the last letter.
    EXPECT_EQ(CrosswordsAlgorithm::LetterOnTile(down, {3, 4}), U'0');
    EXPECT_FALSE(CrosswordsAlgorithm::isWordOverTile(down, {2, 9}));

    // One list per letter of the second word, holding the squares of the first word with that
    // letter. N is at positions 2 and 4 of BANANA, which starts at y = 3, giving y = 5 and 7.
    // Where NAB itself lies plays no part in these results.
    const auto tiles = CrosswordsAlgorithm::SimilarLetterTiles(down, Placed(U"NAB", 0, 0, H));
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0], (std::vector<engine::Vector2Int>{{2, 5}, {2, 7}}));
    EXPECT_EQ(tiles[1], (std::vector<engine::Vector2Int>{{2, 4}, {2, 6}, {2, 8}}));
    EXPECT_EQ(tiles[2], (std::vector<engine::Vector2Int>{{2, 3}}));
}

TEST(CrosswordsAlgorithm, LayoutsCrossOnEqualLettersFromTheTopLeftSquare)
{
    for (const auto& words : testing::MakeWordLists(3, 80, 2, 7, 3, 6)) {
        CrosswordsAlgorithm generator;
        const auto model = generator.GenerateCrossWord(words, 31, 50);
        const auto& placed = model.CrossedWords();
        ASSERT_FALSE(placed.empty());
        // Only agreement on shared squares is checked here. Words that merely touch are not
        // reported, unlike in the sound-layout check used for the other generators.
        testing::ReadSquares(placed);
        int minX = placed.front().StartingPosition.x, minY = placed.front().StartingPosition.y;
        for (const auto& word : placed) {
            minX = std::min(minX, word.StartingPosition.x);
            minY = std::min(minY, word.StartingPosition.y);
            EXPECT_NE(std::find(words.begin(), words.end(), word.Word), words.end());
        }
        // There is no board to hold the layout in place, so its least x and least y must each come
        // out as 0, though not necessarily from the same word.
        EXPECT_EQ(minX, 0);
        EXPECT_EQ(minY, 0);
        // The same object is asked again, so nothing kept from the first call may change the
        // layout.
        EXPECT_EQ(generator.GenerateCrossWord(words, 31, 50), model);
    }
}

TEST(CrosswordsAlgorithm, SeriesStopsAtTheFirstCompleteLayout)
{
    const std::vector<std::u32string> words{U"CAT", U"ACT", U"TAC"};
    CrosswordsAlgorithm generator;
    const auto model = generator.Generate(words, 31, 50, 50);
    ASSERT_TRUE(model.has_value());
    // The three words use the same letters, so any two of them can cross, and the series has to
    // place them all. With 0 attempts, below, there is no model at all.
    EXPECT_EQ(model->CrossedWords().size(), words.size());
    EXPECT_FALSE(generator.Generate(words, 31, 0, 50).has_value());
}

TEST(Crossword, EachWordCrossesTheFirstPlacedWordItSharesALetterWith)
{
    Crossword crossword({U"AB", U"XYZ", U"ABCD", U"DE"});
    // The constructor puts longer words first and leaves AB before DE, as given. ABCD is therefore
    // laid first, and the short words look for a crossing with it.
    EXPECT_EQ(crossword.words, (std::vector<std::u32string>{U"ABCD", U"XYZ", U"AB", U"DE"}));
    crossword.Generate();
    // ABCD down at (0, 0); AB crosses its A with its own A; DE crosses its D with its D.
    EXPECT_EQ(crossword.usedWords, (std::vector<std::u32string>{U"ABCD", U"AB", U"DE"}));
    // Entries run parallel to usedWords: 1 for down or 0 for across, then x and y. D is letter 3
    // of ABCD, so DE lies across from (0, 3).
    EXPECT_EQ(crossword.Grid, (std::vector<Crossword::GridEntry>{{1, 0, 0}, {0, 0, 0}, {0, 0, 3}}));
    EXPECT_EQ(crossword.nomatchWords, (std::vector<std::u32string>{U"XYZ"}));
    // Generating uses up the word list: each word has moved either to usedWords or to
    // nomatchWords.
    EXPECT_TRUE(crossword.words.empty());
}

TEST(Crossword, LetterPairsOfTwoWords)
{
    Crossword::LetterPairs pairs;
    EXPECT_TRUE(Crossword::MatchWords(U"ABA", U"CA", pairs));
    // Each pair is an index in the first word and an index in the second. Both As of ABA, at 0 and
    // 2, pair with the A at 1 in CA, so a repeated letter offers several crossings.
    EXPECT_EQ(pairs, (Crossword::LetterPairs{{0, 1}, {2, 1}}));
    EXPECT_FALSE(Crossword::MatchWords(U"AB", U"CD", pairs));
}

} // namespace
} // namespace Vantor::Words
