#include "puzzle/crossword/CrosswordsAlgorithm2.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>

namespace Vantor::Words {

namespace {

// The first word is written here, horizontally.
constexpr int kFirstWordStart = 12;

bool IsHorizontal(EWordDirection direction)
{
    return direction == EWordDirection::Horizontal;
}

struct Extent {
    int width = 0;
    int height = 0;
};

// Width and height of a layout, from its least start to its greatest end square.
Extent MeasureExtent(const std::vector<CrossWordModel::CrossedWord>& words)
{
    int minX = words.front().StartingPosition.x, minY = words.front().StartingPosition.y;
    int maxX = words.front().EndPosition().x, maxY = words.front().EndPosition().y;
    for (const auto& word : words) {
        minX = std::min(minX, word.StartingPosition.x);
        minY = std::min(minY, word.StartingPosition.y);
        maxX = std::max(maxX, word.EndPosition().x);
        maxY = std::max(maxY, word.EndPosition().y);
    }
    return {maxX - minX, maxY - minY};
}

// Among layouts with as many words, the later one wins unless it is plainly less square.
bool IsSquarerOrEqual(Extent candidate, Extent best)
{
    const int b = candidate.width, c = candidate.height;
    return std::abs(c - b) <= std::abs(best.height - best.width) || (c < best.height && b < best.width + 2) ||
           (c < best.height + 2 && b < best.width);
}

} // namespace

std::optional<CrossWordModel> CrosswordsAlgorithm2::Generate(const std::vector<std::u32string>& words, int maxLength,
                                                             int maxIterations, int step)
{
    std::optional<std::vector<CrossWordModel::CrossedWord>> best;
    Extent bestExtent;
    int seed = 0;
    for (int iteration = 0; iteration < maxIterations; ++iteration, seed += step) {
        auto attempt = GenerateCrossWords(words, maxLength, seed);
        if (attempt.empty())
            continue;
        const Extent extent = MeasureExtent(attempt);
        const bool accepted = !best || attempt.size() > best->size() ||
                              (attempt.size() == best->size() && IsSquarerOrEqual(extent, bestExtent));
        if (accepted) {
            bestExtent = extent;
            best = std::move(attempt);
        }
    }
    if (!best)
        return std::nullopt;
    return CrossWordModel(*best);
}

CrossWordModel CrosswordsAlgorithm2::GenerateCrossWord(const std::vector<std::u32string>& words, int maxLength,
                                                       int seed)
{
    return CrossWordModel(GenerateCrossWords(words, maxLength, seed));
}

bool CrosswordsAlgorithm2::TryGenerate(const std::vector<std::u32string>& words, int maxLength, int maxIterations,
                                       int step, int& seed)
{
    int trial = 0;
    for (int iteration = 0; iteration < maxIterations; ++iteration, trial += step) {
        if (TryGenerateCrossWord(words, maxLength, trial)) {
            seed = trial;
            return true;
        }
    }
    seed = -1;
    return false;
}

bool CrosswordsAlgorithm2::TryGenerateCrossWord(const std::vector<std::u32string>& words, int maxLength, int seed)
{
    return !words.empty() && GenerateCrossWords(words, maxLength, seed).size() == words.size();
}

std::vector<CrossWordModel::CrossedWord> CrosswordsAlgorithm2::GenerateCrossWords(
    const std::vector<std::u32string>& words, int maxLength, int seed)
{
    _wordBank.clear();
    _wordsActive.clear();
    _maxLength = std::max(maxLength, 0);
    _board.assign(static_cast<size_t>(_maxLength) * _maxLength, U'\0');
    _wordArr.assign(words.rbegin(), words.rend());
    engine::Random::InitState(seed);

    std::vector<CrossWordModel::CrossedWord> result;
    if (const auto failure = PopulateBoard(); !failure.empty()) {
        if (EnableLogs)
            engine::Debug::LogWarning(
                fmt::format("CrosswordsAlgorithm2 -> GenerateCrossWords -> seed = {0}: {1}", seed, failure));
        return result;
    }
    for (const auto& placed : _wordsActive) {
        if (!PassesLineCheck(placed))
            continue;
        CrossWordModel::CrossedWord crossed(placed.word, placed.word);
        crossed.StartingPosition = {placed.wordMatch.x, placed.wordMatch.y};
        crossed.WordDirection = placed.wordMatch.Direction;
        result.push_back(std::move(crossed));
    }
    return result;
}

std::string_view CrosswordsAlgorithm2::PopulateBoard()
{
    for (size_t index = 0; index < _wordArr.size(); ++index) {
        WordObj word;
        word.word = _wordArr[index];
        word.Length = static_cast<int>(word.word.size());
        for (size_t other = 0; other < _wordArr.size(); ++other) {
            if (other == index)
                continue;
            for (char32_t letter : word.word)
                word.totalMatches +=
                    static_cast<int>(std::count(_wordArr[other].begin(), _wordArr[other].end(), letter));
        }
        _wordBank.push_back(std::move(word));
    }
    while (!_wordBank.empty()) {
        if (const auto failure = PlaceWord(); !failure.empty())
            return failure;
    }
    return {};
}

std::string_view CrosswordsAlgorithm2::PlaceWord()
{
    if (_wordsActive.empty())
        return PlaceFirstWord();

    int chosen = -1;
    for (size_t index = 0; index < _wordBank.size(); ++index) {
        WordObj& word = _wordBank[index];
        CollectCandidates(word);
        if (!word.successfulMatches.empty())
            chosen = static_cast<int>(index);
        else if (word.totalMatches - word.effectiveMatches <= 0)
            return "a word has no crossing left";
    }
    if (chosen < 0)
        return "no word has a crossing";

    _wordsActive.push_back(std::move(_wordBank[chosen]));
    _wordBank.erase(_wordBank.begin() + chosen);
    WordObj& placed = _wordsActive.back();
    const int count = static_cast<int>(placed.successfulMatches.size());
    const int drawn = static_cast<int>(engine::Random::Value() * static_cast<float>(count));
    placed.wordMatch = placed.successfulMatches[std::clamp(drawn, 0, count - 1)];
    WriteWord(placed);
    return {};
}

std::string_view CrosswordsAlgorithm2::PlaceFirstWord()
{
    const auto first = std::min_element(_wordBank.begin(), _wordBank.end(), [](const WordObj& a, const WordObj& b) {
        return a.totalMatches < b.totalMatches;
    });
    if (kFirstWordStart + first->Length > _maxLength)
        return "the first word does not fit on the board";
    first->successfulMatches = {WordMatch{kFirstWordStart, kFirstWordStart, EWordDirection::Horizontal}};
    first->wordMatch = first->successfulMatches.front();
    _wordsActive.push_back(std::move(*first));
    _wordBank.erase(first);
    WriteWord(_wordsActive.back());
    return {};
}

void CrosswordsAlgorithm2::CollectCandidates(WordObj& word) const
{
    word.effectiveMatches = 0;
    word.successfulMatches.clear();
    for (int i = 0; i < word.Length; ++i) {
        for (const WordObj& placed : _wordsActive) {
            for (int j = 0; j < placed.Length; ++j) {
                if (placed.word[j] != word.word[i])
                    continue;
                ++word.effectiveMatches;
                const WordMatch& at = placed.wordMatch;
                const WordMatch candidate = IsHorizontal(at.Direction)
                                                ? WordMatch{at.x + j, at.y - i, EWordDirection::Vertical}
                                                : WordMatch{at.x - i, at.y + j, EWordDirection::Horizontal};
                if (IsValidCandidate(word, candidate, i))
                    word.successfulMatches.push_back(candidate);
            }
        }
    }
}

bool CrosswordsAlgorithm2::IsValidCandidate(const WordObj& word, const WordMatch& match, int crossIndex) const
{
    const bool horizontal = IsHorizontal(match.Direction);
    for (int k = -1; k <= word.Length; ++k) {
        if (k == crossIndex)
            continue;
        const int x = horizontal ? match.x + k : match.x;
        const int y = horizontal ? match.y : match.y + k;
        const int along = horizontal ? x : y;
        if (along < 0 || along >= _maxLength)
            return false;
        const char32_t square = At(x, y);
        if (k == -1 || k == word.Length) {
            if (square != U'\0')
                return false;
            continue;
        }
        if (square == word.word[k])
            continue;
        const char32_t side1 = horizontal ? At(x, y + 1) : At(x + 1, y);
        const char32_t side2 = horizontal ? At(x, y - 1) : At(x - 1, y);
        if (square != U'\0' || side1 != U'\0' || side2 != U'\0')
            return false;
    }
    return true;
}

bool CrosswordsAlgorithm2::PassesLineCheck(const WordObj& word) const
{
    const WordMatch& at = word.wordMatch;
    const bool horizontal = IsHorizontal(at.Direction);
    const int start = horizontal ? at.x : at.y;
    for (const WordObj& other : _wordsActive) {
        const WordMatch& them = other.wordMatch;
        if (&other == &word || them.Direction != at.Direction)
            continue;
        if (horizontal ? them.y != at.y : them.x != at.x)
            continue;
        const int otherStart = horizontal ? them.x : them.y;
        const int otherEnd = otherStart + other.Length;
        const bool startInside = otherStart <= start && start <= otherEnd;
        const bool endInside = otherStart <= start + word.Length && start + word.Length <= otherEnd;
        if (startInside || endInside)
            return false;
    }
    return true;
}

void CrosswordsAlgorithm2::WriteWord(const WordObj& word)
{
    const WordMatch& at = word.wordMatch;
    for (int k = 0; k < word.Length; ++k) {
        const int x = IsHorizontal(at.Direction) ? at.x + k : at.x;
        const int y = IsHorizontal(at.Direction) ? at.y : at.y + k;
        _board[static_cast<size_t>(x) * _maxLength + y] = word.word[k];
    }
}

char32_t CrosswordsAlgorithm2::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _maxLength || y >= _maxLength)
        return U'\0';
    return _board[static_cast<size_t>(x) * _maxLength + y];
}

} // namespace Vantor::Words
