/*
 * Holds a crossword layout as plain values that can be copied, compared and edited in place. It
 * stores what it is given and does not check that the words cross or fit.
 */
#pragma once

#include "engine/core/Vector2Int.h"
#include "puzzle/crossword/EWordDirection.h"

#include <string>
#include <vector>

namespace Vantor::Words {

// A crossword layout: the placed words with their start squares and directions.
class CrossWordModel {
public:
    struct CrossedWord {
        std::u32string Word;
        std::u32string Clue;
        engine::Vector2Int StartingPosition{0, 0};
        EWordDirection WordDirection = EWordDirection::Horizontal;

        CrossedWord() = default;
        // Sets only the texts; the word stays horizontal at (0, 0) until a position is assigned.
        CrossedWord(std::u32string word, std::u32string clue);

        int Size() const;
        // The square just past the last letter.
        engine::Vector2Int EndPosition() const;

        bool operator==(const CrossedWord&) const = default;
    };

    CrossWordModel() = default;
    explicit CrossWordModel(const std::vector<CrossedWord>& words);

    const std::vector<CrossedWord>& CrossedWords() const { return _crossedWords; }
    // Changes through this reference alter the model itself.
    std::vector<CrossedWord>& CrossedWords() { return _crossedWords; }
    void SetCrossedWords(std::vector<CrossedWord> words) { _crossedWords = std::move(words); }

    // The order of the words counts, as do their clues.
    bool operator==(const CrossWordModel&) const = default;

private:
    std::vector<CrossedWord> _crossedWords;
};

} // namespace Vantor::Words
