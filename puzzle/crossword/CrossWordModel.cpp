/*
 * Builds crossword words and works out the squares they span; positions and directions are set
 * separately from the text.
 */
#include "puzzle/crossword/CrossWordModel.h"

namespace Vantor::Words {

CrossWordModel::CrossedWord::CrossedWord(std::u32string word, std::u32string clue)
    : Word(std::move(word)), Clue(std::move(clue))
{
}

int CrossWordModel::CrossedWord::Size() const
{
    return static_cast<int>(Word.size());
}

engine::Vector2Int CrossWordModel::CrossedWord::EndPosition() const
{
    // Three letters from (2, 5) end at (5, 5) when horizontal and at (2, 8) when vertical.
    if (WordDirection == EWordDirection::Horizontal)
        return {StartingPosition.x + Size(), StartingPosition.y};
    return {StartingPosition.x, StartingPosition.y + Size()};
}

CrossWordModel::CrossWordModel(const std::vector<CrossedWord>& words) : _crossedWords(words) {}

} // namespace Vantor::Words
