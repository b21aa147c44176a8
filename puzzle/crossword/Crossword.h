#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Vantor::Words {

// A simple chain placer: each word crosses the first placed word it shares a letter with.
// Words are placed at most once; a word that crosses nothing stays out of the grid.
class Crossword {
public:
    // One placed word: direction flag (1 vertical, 0 horizontal) and start square.
    struct GridEntry {
        int direction = 1;
        int x = 0;
        int y = 0;
        bool operator==(const GridEntry&) const = default;
    };
    // (position in word A, position in word B) of equal letters.
    using LetterPairs = std::vector<std::pair<int, int>>;

    std::vector<std::u32string> words;        // not yet handled, longest first
    std::vector<std::u32string> nomatchWords; // crossed nothing
    std::vector<std::u32string> usedWords;    // placed, in placement order
    std::vector<GridEntry> Grid;              // one per placed word

    explicit Crossword(std::vector<std::u32string> list);

    void Generate();
    // Places newword across the entry with the letter pair at index el.
    void Place(const std::u32string& newword, const GridEntry& crossed, const LetterPairs& pairs, int el);
    // Crosses the word with the used word at intersectWord; false when they share no letter.
    bool SolveCrossword(const std::u32string& word, LetterPairs& pairs, int intersectWord);
    // Adds every pair of equal letters of a and b; true when there is one.
    static bool MatchWords(const std::u32string& a, const std::u32string& b, LetterPairs& pairs);
};

} // namespace Vantor::Words
