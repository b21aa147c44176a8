#pragma once

#include "puzzle/crossword/ICrosswordGenerator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Words {

// Lays words out on a square board, each new word crossing one already placed. The candidate
// crossing is drawn with the engine's global random generator, seeded per attempt, so one seed
// always gives the same layout.
//   CrosswordsAlgorithm2 generator;
//   std::optional<CrossWordModel> model = generator.Generate(words, maxLength, iterations, step);
//   // or, for a level with a stored seed: generator.GenerateCrossWord(words, maxLength, seed)
//   for (const auto& placed : model->CrossedWords()) Lay(placed.Word, placed.StartingPosition, placed.WordDirection);
class CrosswordsAlgorithm2 : public ICrosswordGenerator {
public:
    struct WordMatch {
        int x = 0;
        int y = 0;
        EWordDirection Direction = EWordDirection::Horizontal;
    };

    struct WordObj {
        std::u32string word;
        int Length = 0;
        std::int64_t totalMatches = 0;     // pairs of its letters and equal letters of the other words
        std::int64_t effectiveMatches = 0; // those with the words placed so far
    };

    static inline bool EnableLogs = false;

    std::optional<CrossWordModel> Generate(const std::vector<std::u32string>& words, int maxLength,
                                           int maxIterations, int step) override;
    CrossWordModel GenerateCrossWord(const std::vector<std::u32string>& words, int maxLength, int seed) override;

    // Walks the seeds 0, step, 2*step ...; true with the first seed that places and keeps every
    // word, else false with seed -1.
    virtual bool TryGenerate(const std::vector<std::u32string>& words, int maxLength, int maxIterations, int step,
                             int& seed);
    // True when the attempt with that seed places and keeps every word of a non-empty list.
    virtual bool TryGenerateCrossWord(const std::vector<std::u32string>& words, int maxLength, int seed);

private:
    // A bank word's letter i equal to letter j of the placed word at placement p. Whether it is
    // a valid candidate is asked of the board when needed, as every placement changes it.
    struct Crossing {
        int i = 0;
        int j = 0;
        int p = 0;
    };
    struct Placement {
        int word = 0;
        WordMatch match;
    };
    // A finished attempt: the placed words that pass the line check (_kept[first, first + count)),
    // and the width and height from their least start to their greatest end square.
    struct Layout {
        int first = 0;
        int count = 0;
        int width = 0;
        int height = 0;
    };
    // What an attempt does in the state that its draws so far have led it to: fail, end with a
    // layout, or place a word on one of its candidates (_stepMatches[first, first + count), and
    // in _stepNext the step after each, -1 until an attempt goes there). The attempts of one call
    // share the steps they have in common, so each state is worked out once.
    struct Step {
        std::string_view failure;
        int layout = -1;    // index in _layouts
        int word = -1;
        bool drawn = false; // every word but the first draws its candidate
        int first = 0;
        int count = 0;
    };
    enum class Check { Valid, Blocked, Dead };

    std::vector<CrossWordModel::CrossedWord> GenerateCrossWords(const std::vector<std::u32string>& words,
                                                                int maxLength, int seed);
    // Words and letter totals of a list (kept while the same list comes again);
    // forgets the steps of earlier calls.
    void Prepare(const std::vector<std::u32string>& words, int maxLength);
    // One attempt with that seed: its layout's index in _layouts, or -1 when it failed.
    int RunAttempt(int seed);
    void ResetBoard();
    // The next step from the state on the board.
    Step Decide();
    void Place(int word, const WordMatch& match);
    // Whether the bank word has a valid candidate now; crossings that can never be one are dropped.
    bool HasCandidate(int word);
    // Appends the bank word's valid candidates now to _stepMatches, in the order of a full scan.
    void CollectCandidates(int word);
    WordMatch MatchOf(const Crossing& crossing) const;
    bool Fits(int length) const;
    Check CheckCandidate(const std::u32string& word, const WordMatch& match, int crossIndex) const;
    bool PassesLineCheck(const Placement& placement) const;
    std::vector<CrossWordModel::CrossedWord> ToCrossedWords(const Layout& layout) const;
    char32_t At(int x, int y) const { return _board[static_cast<size_t>(x + 1) * _stride + (y + 1)]; }

    std::vector<std::u32string> _given;   // the list prepared, as given
    std::vector<std::u32string> _wordArr; // the attempt's words: the given list reversed
    std::vector<WordObj> _words;          // per word of _wordArr
    // For lists of up to kPairTableWords words, [word * count + other]: the number of equal
    // letters, and their pairs (i, j) in _crossingLetters when both words fit on the board.
    std::vector<std::int64_t> _pairCounts;
    std::vector<std::pair<int, int>> _crossingRanges;
    std::vector<std::pair<int, int>> _crossingLetters;
    std::vector<int> _wordBank;           // words not yet placed, in bank order
    std::vector<Placement> _wordsActive;  // placed words, in placement order
    std::vector<std::vector<Crossing>> _crossings; // per bank word: with the placed words, not yet ruled out
    std::vector<Crossing> _found;         // scratch of CollectCandidates
    std::vector<Step> _steps;             // [0]: the empty board
    std::vector<WordMatch> _stepMatches;
    std::vector<int> _stepNext;
    std::vector<Layout> _layouts;
    std::vector<Placement> _kept;
    std::vector<std::pair<int, int>> _path; // the attempt's steps and the candidates it took
    std::vector<char32_t> _board;         // a border of empty squares around the board; 0 is empty
    int _stride = 0;
    int _maxLength = 0;
    bool _prepared = false;
};

} // namespace Vantor::Words
