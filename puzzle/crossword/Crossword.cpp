/*
 * Places words one after another by crossing each with an earlier one at a shared letter. Generate
 * takes them longest first, SolveCrossword looks for equal letters, and Place records the result.
 * Grid and usedWords grow together, so one index refers to the same word in both.
 */
#include "puzzle/crossword/Crossword.h"

#include <algorithm>

namespace Vantor::Words {

Crossword::Crossword(std::vector<std::u32string> list) : words(std::move(list))
{
    // Words of equal length keep their given order, which makes the layout repeatable.
    std::stable_sort(words.begin(), words.end(),
                     [](const std::u32string& a, const std::u32string& b) { return a.size() > b.size(); });
}

void Crossword::Generate()
{
    if (words.empty())
        return;
    Grid.push_back(GridEntry{1, 0, 0});
    usedWords.push_back(words.front());
    for (size_t index = 1; index < words.size(); ++index) {
        const std::u32string& word = words[index];
        LetterPairs pairs;
        bool placed = false;
        for (int used = 0; used < static_cast<int>(usedWords.size()) && !placed; ++used)
            placed = SolveCrossword(word, pairs, used);
        if (!placed)
            nomatchWords.push_back(word);
    }
    words.clear();
}

bool Crossword::SolveCrossword(const std::u32string& word, LetterPairs& pairs, int intersectWord)
{
    pairs.clear();
    if (!MatchWords(usedWords[intersectWord], word, pairs))
        return false;
    Place(word, Grid[intersectWord], pairs, 0);
    return true;
}

void Crossword::Place(const std::u32string& newword, const GridEntry& crossed, const LetterPairs& pairs, int el)
{
    // "cat" vertical at (0, 0) and "tea" share the pair (1, 2), so "tea" runs horizontally from
    // (-2, 1) and its a lands on (0, 1). Coordinates can be negative.
    const auto [i, j] = pairs[el];
    const GridEntry entry = crossed.direction == 1 ? GridEntry{0, crossed.x - j, crossed.y + i}
                                                   : GridEntry{1, crossed.x + i, crossed.y - j};
    Grid.push_back(entry);
    usedWords.push_back(newword);
}

bool Crossword::MatchWords(const std::u32string& a, const std::u32string& b, LetterPairs& pairs)
{
    const size_t before = pairs.size();
    for (int i = 0; i < static_cast<int>(a.size()); ++i)
        for (int j = 0; j < static_cast<int>(b.size()); ++j)
            if (a[i] == b[j])
                pairs.emplace_back(i, j);
    return pairs.size() > before;
}

} // namespace Vantor::Words
