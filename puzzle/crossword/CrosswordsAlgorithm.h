#pragma once

#include "puzzle/crossword/ICrosswordGenerator.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantor::Words {

// Lays words out without a board: placed words are segments, every crossing of a new word is
// scored against the placed ones, and over several orderings of the words the layout with the
// most words and the smallest extent is kept. The top-left square of a layout is (0, 0).
class CrosswordsAlgorithm : public ICrosswordGenerator {
public:
    using CrossedWord = CrossWordModel::CrossedWord;

    // maxLength is not used: layouts are not bounded.
    std::optional<CrossWordModel> Generate(const std::vector<std::u32string>& words, int maxLength,
                                           int maxIterations, int step) override;
    CrossWordModel GenerateCrossWord(const std::vector<std::u32string>& words, int maxLength, int seed) override;

    // For every letter position j of the candidate, the squares of the placed word holding that letter.
    static std::vector<std::vector<engine::Vector2Int>> SimilarLetterTiles(const CrossedWord& placed,
                                                                           const CrossedWord& candidate);
    // Square of letter pos; throws std::out_of_range outside the word.
    static engine::Vector2Int TileAtWordPosition(const CrossedWord& word, int pos);
    static bool isWordOverTile(const CrossedWord& word, engine::Vector2Int square);
    // The word's letter on the square, or '0' when it does not cover it.
    static char32_t LetterOnTile(const CrossedWord& word, engine::Vector2Int square);
    // 0 when the two do not touch, a positive score for a fitting crossing or a clear gap, -1 when they clash.
    static int CanAccept(const CrossedWord& placed, const CrossedWord& candidate);

    // An entry is "word" or "word/clue"; the word is trimmed, the clue kept as written.
    static CrossedWord ReadInputWord(const std::u32string& entry);

private:
    std::vector<CrossedWord> GenerateCrossWords(const std::vector<std::u32string>& words, int seed);
};

} // namespace Vantor::Words
