/*
 * Builds crossword layouts from words held as a text, a starting square and a direction, with
 * squares free to go negative while a layout grows. GenerateCrossWords reads the entries, then
 * goes through several word orders; in each it finds matching letters with SimilarLetterTiles,
 * turns them into starting squares and lets ScoreCrossing sum the verdicts of CanAccept over the
 * placed words. Bounds follows the area covered, which helps choose between layouts and gives the
 * final shift to (0, 0). Generate repeats this with other seeds until all words fit or the
 * iterations run out.
 */
#include "puzzle/crossword/CrosswordsAlgorithm.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "foundation/UnicodeText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace Vantor::Words {

namespace {

using CrossedWord = CrossWordModel::CrossedWord;

// Smallest box around the squares included so far. All sides start at 0 and can only widen, so the
// box contains (0, 0), where the first word starts.
struct Bounds {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;

    void Include(engine::Vector2Int square)
    {
        minX = std::min(minX, square.x);
        maxX = std::max(maxX, square.x);
        minY = std::min(minY, square.y);
        maxY = std::max(maxY, square.y);
    }

    // Measured between the outermost squares and not their edges: a single row of 5 letters gives
    // 4, a single square 0.
    float Diagonal() const
    {
        const float width = static_cast<float>(maxX - minX), height = static_cast<float>(maxY - minY);
        return std::sqrt(width * width + height * height);
    }
};

EWordDirection Opposite(EWordDirection direction)
{
    return direction == EWordDirection::Horizontal ? EWordDirection::Vertical : EWordDirection::Horizontal;
}

// Moves the entry at a random index below k to position k - 1, for k from the count down to 2.
template <typename T>
void ShuffleWithEngineRandom(std::vector<T>& list)
{
    // A list of n entries takes n - 1 draws, so another shuffle, or one less, shifts all later
    // draws of the same seed.
    for (int k = static_cast<int>(list.size()); k >= 2; --k)
        std::swap(list[engine::Random::Range(0, k)], list[k - 1]);
}

int TotalLetters(const std::vector<CrossedWord>& words)
{
    int total = 0;
    for (const auto& word : words)
        total += word.Size();
    return total;
}

// Score of a crossing against every placed word; -1 when any of them rejects it.
int ScoreCrossing(const std::vector<CrossedWord>& placed, const CrossedWord& candidate)
{
    int total = 0;
    for (const auto& word : placed) {
        const int score = CrosswordsAlgorithm::CanAccept(word, candidate);
        if (score < 0)
            return -1;
        total += score;
    }
    return total;
}

} // namespace

std::optional<CrossWordModel> CrosswordsAlgorithm::Generate(const std::vector<std::u32string>& words, int,
                                                            int maxIterations, int step)
{
    // Without iterations there is no layout to return; past this point the result always holds a
    // model, even if some words are missing.
    if (maxIterations <= 0)
        return std::nullopt;
    std::vector<CrossedWord> kept;
    int seed = 0;
    for (int iteration = 0; iteration < maxIterations; ++iteration, seed += step) {
        auto layout = GenerateCrossWords(words, seed);
        // Also true at once for an empty word list, which returns an empty model.
        if (layout.size() == words.size())
            return CrossWordModel(layout);
        if (layout.size() > kept.size() || TotalLetters(layout) > TotalLetters(kept))
            kept = std::move(layout);
    }
    return CrossWordModel(kept);
}

CrossWordModel CrosswordsAlgorithm::GenerateCrossWord(const std::vector<std::u32string>& words, int, int seed)
{
    return CrossWordModel(GenerateCrossWords(words, seed));
}

std::vector<CrossedWord> CrosswordsAlgorithm::GenerateCrossWords(const std::vector<std::u32string>& words, int seed)
{
    // Must precede the shuffles and the draws in the scoring, so that the same words and seed
    // repeat the same layout.
    engine::Random::InitState(seed);
    std::vector<CrossedWord> input;
    for (const auto& entry : words)
        input.push_back(ReadInputWord(entry));

    std::vector<CrossedWord> kept;
    Bounds keptBounds;
    // Starts at the largest float so that the first layout is accepted whatever its extent.
    float keptExtent = std::numeric_limits<float>::max();
    // Tries as many orders as there are words. With no words the loop is skipped, which is what
    // makes order.front() valid inside it.
    for (size_t iteration = 0; iteration < input.size(); ++iteration) {
        std::vector<CrossedWord> order = input;
        // Odd rounds use a random order, even rounds descending text order, such as TEA, SUN, ANT.
        // Even rounds can still differ from each other through the random draws made during
        // placement.
        if (iteration % 2 == 1) {
            ShuffleWithEngineRandom(order);
        } else {
            std::stable_sort(order.begin(), order.end(), [](const CrossedWord& a, const CrossedWord& b) {
                return a.Word != b.Word ? a.Word < b.Word : a.Size() < b.Size();
            });
            std::reverse(order.begin(), order.end());
        }

        std::vector<CrossedWord> placed{order.front()};
        placed.front().StartingPosition = {0, 0};
        placed.front().WordDirection = EWordDirection::Horizontal;
        // The first word lies along x from the origin: 5 letters cover 0 to 4. The max keeps an
        // empty word from giving -1.
        Bounds bounds{0, std::max(placed.front().Size() - 1, 0), 0, 0};
        std::vector<CrossedWord> remaining(order.begin() + 1, order.end());

        // A word that finds no crossing now may find one after others are placed, so words are
        // retried; this limit ends the loop when the rest never fit. Four remaining words get at
        // most 16 tries.
        const size_t maxTries = remaining.size() * remaining.size();
        size_t position = 0;
        for (size_t tries = 0; tries < maxTries && !remaining.empty(); ++tries) {
            CrossedWord& word = remaining[position];
            std::optional<CrossedWord> winner;
            int winnerValue = std::numeric_limits<int>::max();
            for (const auto& crossed : placed) {
                CrossedWord candidate = word;
                // Crossing at a right angle is the only way a word is attached, so its direction
                // follows from the word it crosses.
                candidate.WordDirection = Opposite(crossed.WordDirection);
                const auto tiles = SimilarLetterTiles(crossed, candidate);
                for (int j = 0; j < static_cast<int>(tiles.size()); ++j) {
                    for (const auto& square : tiles[j]) {
                        // Steps back j letters from the shared square: for square {4, 2} and j =
                        // 1, a horizontal word starts at {3, 2}.
                        candidate.StartingPosition = candidate.WordDirection == EWordDirection::Horizontal
                                                         ? engine::Vector2Int{square.x - j, square.y}
                                                         : engine::Vector2Int{square.x, square.y - j};
                        const int score = ScoreCrossing(placed, candidate);
                        // Drops candidates that clash with a placed word, and those with no
                        // positive score at all.
                        if (score <= 0)
                            continue;
                        // The lowest value wins. The draw adds 0 to 9 while each score point takes
                        // off 100, so score 2 gives -200 to -191 and beats score 1 at -100 to -91;
                        // the draw just settles ties.
                        const int value = engine::Random::Range(0, 10) - 100 * score;
                        if (value < winnerValue) {
                            winnerValue = value;
                            winner = candidate;
                        }
                    }
                }
            }
            if (!winner) {
                position = (position + 1) % remaining.size();
                continue;
            }
            placed.push_back(*winner);
            // Changes the order in which later words try their crossings, and so which draw each
            // one gets. winner is a separate copy and is still valid after the shuffle.
            ShuffleWithEngineRandom(placed);
            for (int k = 0; k < winner->Size(); ++k)
                bounds.Include(TileAtWordPosition(*winner, k));
            // This ends the life of the reference word, which is not used again. position now
            // points at the following word, and the modulo wraps it to 0 when the last one was
            // removed.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(position));
            if (!remaining.empty())
                position %= remaining.size();
        }

        const float extent = bounds.Diagonal();
        const int extraWords = static_cast<int>(placed.size()) - static_cast<int>(kept.size());
        // A layout needs more words than the kept one, and each extra word pays for 4 units of
        // diagonal. Against 5 words at extent 10, 7 words at 17 win, since 17 - 8 = 9, while 7
        // words at 18 do not.
        if (extraWords > 0 && extent - 4.0f * static_cast<float>(extraWords) < keptExtent) {
            kept = placed;
            keptBounds = bounds;
            keptExtent = extent;
        }
    }

    engine::Debug::Log(fmt::format("{0}/{1} size: {2}", kept.size(), input.size(), keptExtent));
    // Words may have grown left of or above the first one. With minX = -2, a start at x -2 moves
    // to 0 and one at x 3 to 5.
    for (auto& word : kept)
        word.StartingPosition = {word.StartingPosition.x - keptBounds.minX, word.StartingPosition.y - keptBounds.minY};
    return kept;
}

// The outer index is the candidate's letter, and letters without a match keep an empty list. For
// TEAM lying horizontally from {0, 0} and candidate MET the lists hold {3, 0}, {1, 0} and {0, 0}.
// The candidate's own position is not read.
std::vector<std::vector<engine::Vector2Int>> CrosswordsAlgorithm::SimilarLetterTiles(const CrossedWord& placed,
                                                                                     const CrossedWord& candidate)
{
    std::vector<std::vector<engine::Vector2Int>> tiles(candidate.Word.size());
    for (size_t j = 0; j < candidate.Word.size(); ++j)
        for (int k = 0; k < placed.Size(); ++k)
            if (placed.Word[k] == candidate.Word[j])
                tiles[j].push_back(TileAtWordPosition(placed, k));
    return tiles;
}

engine::Vector2Int CrosswordsAlgorithm::TileAtWordPosition(const CrossedWord& word, int pos)
{
    if (pos < 0 || pos >= word.Size())
        throw std::out_of_range("pos");
    switch (word.WordDirection) {
    case EWordDirection::Horizontal: return {word.StartingPosition.x + pos, word.StartingPosition.y};
    case EWordDirection::Vertical: return {word.StartingPosition.x, word.StartingPosition.y + pos};
    }
    // Reached when the direction is neither of the two values.
    throw std::invalid_argument("This Word has no direction");
}

// The end is exclusive: a horizontal word of 3 letters starting at x 2 covers 2, 3 and 4.
bool CrosswordsAlgorithm::isWordOverTile(const CrossedWord& word, engine::Vector2Int square)
{
    const auto start = word.StartingPosition;
    if (word.WordDirection == EWordDirection::Horizontal)
        return square.y == start.y && square.x >= start.x && square.x < start.x + word.Size();
    return square.x == start.x && square.y >= start.y && square.y < start.y + word.Size();
}

char32_t CrosswordsAlgorithm::LetterOnTile(const CrossedWord& word, engine::Vector2Int square)
{
    // This check also keeps the offset below within the word's text.
    if (!isWordOverTile(word, square))
        return U'0';
    const int offset = word.WordDirection == EWordDirection::Horizontal ? square.x - word.StartingPosition.x
                                                                        : square.y - word.StartingPosition.y;
    return word.Word[offset];
}

int CrosswordsAlgorithm::CanAccept(const CrossedWord& placed, const CrossedWord& candidate)
{
    const auto p = placed.StartingPosition, c = candidate.StartingPosition;
    const int pn = placed.Size(), cn = candidate.Size();
    const bool pHorizontal = placed.WordDirection == EWordDirection::Horizontal;
    const bool cHorizontal = candidate.WordDirection == EWordDirection::Horizontal;

    // Parallel words more than one row apart cannot touch. On the same or the next row a free
    // column must lie between them: with the placed word on x 0 to 3, a start at x 5 scores 2,
    // while x 4 falls through to -1.
    if (pHorizontal && cHorizontal) {
        if (std::abs(p.y - c.y) > 1)
            return 0;
        if (c.x + cn < p.x || p.x + pn < c.x)
            return 2;
    }
    // The same test for two vertical words, with columns and rows exchanged.
    if (!pHorizontal && !cHorizontal) {
        if (std::abs(p.x - c.x) > 1)
            return 0;
        if (c.y + cn < p.y || p.y + pn < c.y)
            return 2;
    }
    if (pHorizontal && !cHorizontal) {
        // The one square where a vertical candidate and a horizontal placed word can meet: the
        // candidate's column on the placed word's row.
        const engine::Vector2Int square{c.x, p.y};
        const bool placedCovers = isWordOverTile(placed, square);
        if (placedCovers && isWordOverTile(candidate, square)) {
            const char32_t letter = LetterOnTile(placed, square);
            // The letter '0' scores nothing, because LetterOnTile also returns it for a square the
            // word does not cover.
            if (letter == LetterOnTile(candidate, square))
                return letter == U'0' ? 0 : 1;
        }
        // The columns directly beside the word's ends do not count as clear: a word on x 2 to 5
        // gives 0 for columns up to 0 and from 7 on, but not for 1 or 6.
        if (!placedCovers && (c.x < p.x - 1 || c.x > p.x + pn))
            return 0;
    }
    if (!pHorizontal && cHorizontal) {
        const engine::Vector2Int square{p.x, c.y};
        const char32_t placedLetter = LetterOnTile(placed, square);
        if (isWordOverTile(placed, square)) {
            if (isWordOverTile(candidate, square) && placedLetter == LetterOnTile(candidate, square))
                return placedLetter == U'0' ? 0 : 1;
            return -1;
        }
        if (c.y < p.y - 1 || c.y > p.y + pn)
            return 0;
    }
    // Among the cases that end here are parallel words that touch or overlap, and crossings where
    // the letters differ.
    return -1;
}

CrossedWord CrosswordsAlgorithm::ReadInputWord(const std::u32string& entry)
{
    const auto slash = entry.find(U'/');
    // Without a slash the position is npos, and substr then takes the whole entry, so both forms
    // share this line.
    const std::u32string word = UnicodeText::Trim(std::u32string_view(entry).substr(0, slash));
    if (slash == std::u32string::npos)
        return CrossedWord(word, word);
    // Splits at the first slash, so later ones stay in the clue: CAT/pet/animal gives CAT and
    // pet/animal. An entry without a slash uses the trimmed word as its clue.
    return CrossedWord(word, entry.substr(slash + 1));
}

} // namespace Vantor::Words
