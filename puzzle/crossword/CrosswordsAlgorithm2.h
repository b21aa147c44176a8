#pragma once

#include "puzzle/crossword/ICrosswordGenerator.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Words {

// Lays words out on a square board, each new word crossing one already placed. The candidate
// crossing is drawn with the engine's global random generator, seeded per attempt, so one seed
// always gives the same layout.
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
        std::vector<WordMatch> successfulMatches;
        int totalMatches = 0;
        int effectiveMatches = 0;
        WordMatch wordMatch;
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
    std::vector<CrossWordModel::CrossedWord> GenerateCrossWords(const std::vector<std::u32string>& words,
                                                                int maxLength, int seed);
    // Each returns why the attempt failed, or an empty text when it went on.
    std::string_view PopulateBoard();
    std::string_view PlaceWord();
    std::string_view PlaceFirstWord();
    void CollectCandidates(WordObj& word) const;
    bool IsValidCandidate(const WordObj& word, const WordMatch& match, int crossIndex) const;
    bool PassesLineCheck(const WordObj& word) const;
    void WriteWord(const WordObj& word);
    char32_t At(int x, int y) const;

    std::vector<WordObj> _wordBank;
    std::vector<std::u32string> _wordArr;
    std::vector<WordObj> _wordsActive;
    std::vector<char32_t> _board; // indexed [x * _maxLength + y]; 0 is an empty square
    int _maxLength = 0;
};

} // namespace Vantor::Words
