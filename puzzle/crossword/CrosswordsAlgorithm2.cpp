/*
 * Lays words out as a crossword by seeded random attempts and turns the chosen attempt into a
 * CrossWordModel. The entry points first call Prepare, which sets up the letter tables and the
 * board, and then RunAttempt, which follows the seed's draws through a tree of steps. Where no
 * earlier attempt has gone, Place puts the drawn word on the board and Decide works out the next
 * step. Finished layouts and their words sit in _layouts and _kept, addressed by index, and stay
 * usable until the next Prepare.
 */
#include "puzzle/crossword/CrosswordsAlgorithm2.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <fmt/format.h>

namespace Vantor::Words {

namespace {

// The first word is written here, horizontally.
constexpr int kFirstWordStart = 12;
// Longer lists find the equal letters of two words when a word is placed instead of keeping a
// table of every pair of words.
constexpr size_t kPairTableWords = 256;

bool IsHorizontal(EWordDirection direction)
{
    return direction == EWordDirection::Horizontal;
}

// Among layouts with as many words, the later one wins unless it is plainly less square.
bool IsSquarerOrEqual(int b, int c, int bestB, int bestC)
{
    // A 10 by 12 layout against a best of 11 by 12 fails the first two tests, 2 <= 1 and 12 < 12,
    // but passes the last, since 12 < 14 and 10 < 11. Equal sizes pass the first test, so a tie
    // goes to the later attempt.
    return std::abs(c - b) <= std::abs(bestC - bestB) || (c < bestC && b < bestB + 2) || (c < bestC + 2 && b < bestB);
}

} // namespace

std::optional<CrossWordModel> CrosswordsAlgorithm2::Generate(const std::vector<std::u32string>& words, int maxLength,
                                                             int maxIterations, int step)
{
    Prepare(words, maxLength);
    // The best is held as an index, since _layouts grows during later attempts and a reference
    // into it could be left dangling.
    int best = -1;
    int seed = 0;
    for (int iteration = 0; iteration < maxIterations; ++iteration, seed += step) {
        const int attempt = RunAttempt(seed);
        // Skips attempts that failed and those whose words were all dropped by the line check. An
        // empty word list ends here too, as its layout counts no words.
        if (attempt < 0 || _layouts[attempt].count == 0)
            continue;
        const Layout& layout = _layouts[attempt];
        const bool accepted =
            best < 0 || layout.count > _layouts[best].count ||
            (layout.count == _layouts[best].count &&
             IsSquarerOrEqual(layout.width, layout.height, _layouts[best].width, _layouts[best].height));
        if (accepted)
            best = attempt;
    }
    if (best < 0)
        return std::nullopt;
    return CrossWordModel(ToCrossedWords(_layouts[best]));
}

CrossWordModel CrosswordsAlgorithm2::GenerateCrossWord(const std::vector<std::u32string>& words, int maxLength,
                                                       int seed)
{
    // A failed attempt becomes a model built from an empty list, where Generate would answer with
    // nullopt.
    return CrossWordModel(GenerateCrossWords(words, maxLength, seed));
}

bool CrosswordsAlgorithm2::TryGenerate(const std::vector<std::u32string>& words, int maxLength, int maxIterations,
                                       int step, int& seed)
{
    int trial = 0;
    for (int iteration = 0; iteration < maxIterations; ++iteration, trial += step) {
        // Each trial prepares again, so the steps of the previous seed are forgotten, while the
        // word tables are kept because the list is the same.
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
    if (words.empty())
        return false;
    Prepare(words, maxLength);
    const int attempt = RunAttempt(seed);
    // An attempt may place all the words and still fall short here, because count leaves out those
    // dropped by the line check.
    return attempt >= 0 && static_cast<size_t>(_layouts[attempt].count) == words.size();
}

std::vector<CrossWordModel::CrossedWord> CrosswordsAlgorithm2::GenerateCrossWords(
    const std::vector<std::u32string>& words, int maxLength, int seed)
{
    Prepare(words, maxLength);
    const int attempt = RunAttempt(seed);
    return attempt < 0 ? std::vector<CrossWordModel::CrossedWord>{} : ToCrossedWords(_layouts[attempt]);
}

void CrosswordsAlgorithm2::Prepare(const std::vector<std::u32string>& words, int maxLength)
{
    // Steps, matches and layouts refer to each other by index, so they are emptied together, even
    // when the list is unchanged. An empty _steps is also what makes RunAttempt start from a
    // cleared board.
    _steps.clear();
    _stepMatches.clear();
    _stepNext.clear();
    _layouts.clear();
    _kept.clear();
    maxLength = std::max(maxLength, 0);
    // On this path the board may still hold the last attempt's words. ResetBoard removes them with
    // the help of _wordsActive, so that list must be left alone here.
    if (_prepared && maxLength == _maxLength && words == _given)
        return;
    _prepared = true;
    _given = words;
    _maxLength = maxLength;
    // One border square on each side lets At read coordinates from -1 to maxLength without a
    // bounds test: a length of 20 gives a stride of 22 and 484 squares.
    _stride = maxLength + 2;
    _board.assign(static_cast<size_t>(_stride) * _stride, U'\0');
    // Old placements refer to the previous words and stride, so ResetBoard could clear the wrong
    // squares if they stayed.
    _wordsActive.clear();
    _wordArr.assign(words.rbegin(), words.rend());

    // A word's totalMatches, from the counts of each letter in the words.
    const size_t count = _wordArr.size();
    _words.assign(count, WordObj{});
    _crossings.resize(count);
    std::vector<std::vector<std::pair<char32_t, std::int64_t>>> letterCounts(count);
    for (size_t index = 0; index < count; ++index) {
        _words[index].word = _wordArr[index];
        _words[index].Length = static_cast<int>(_wordArr[index].size());
        std::u32string sorted = _wordArr[index];
        std::sort(sorted.begin(), sorted.end());
        // Sorting puts equal letters side by side, so a look at the last entry is enough to count
        // them, and it leaves the entries in the ascending order that the merge below needs.
        for (char32_t letter : sorted) {
            if (letterCounts[index].empty() || letterCounts[index].back().first != letter)
                letterCounts[index].emplace_back(letter, 0);
            ++letterCounts[index].back().second;
        }
    }
    const bool table = count <= kPairTableWords;
    // Both tables grow with the square of the list, to 65536 entries each at 256 words. An empty
    // _pairCounts later tells Place to compare the letters itself.
    _pairCounts.assign(table ? count * count : 0, 0);
    _crossingRanges.assign(table ? count * count : 0, {0, 0});
    _crossingLetters.clear();
    for (size_t index = 0; index < count; ++index) {
        for (size_t other = index + 1; other < count; ++other) {
            std::int64_t pairs = 0;
            auto a = letterCounts[index].begin(), b = letterCounts[other].begin();
            // Merges the two sorted lists and multiplies the counts of each shared letter. ANNA (A
            // 2, N 2) and BANANA (A 3, B 1, N 2) give 2 * 3 + 2 * 2 = 10 pairs.
            while (a != letterCounts[index].end() && b != letterCounts[other].end()) {
                if (a->first < b->first) {
                    ++a;
                } else if (b->first < a->first) {
                    ++b;
                } else {
                    pairs += a++->second * b++->second;
                }
            }
            _words[index].totalMatches += pairs;
            _words[other].totalMatches += pairs;
            if (table) {
                _pairCounts[index * count + other] = pairs;
                _pairCounts[other * count + index] = pairs;
            }
        }
    }
    if (!table)
        return;
    // Both orders of a pair get their own range, because i must index the first word and j the
    // second. A word too long to be a candidate gets empty ranges, yet its pairs still count in
    // _pairCounts, so totalMatches and effectiveMatches stay comparable.
    for (size_t index = 0; index < count; ++index) {
        const std::u32string& word = _wordArr[index];
        for (size_t other = 0; other < count; ++other) {
            const std::u32string& them = _wordArr[other];
            const auto begin = static_cast<int>(_crossingLetters.size());
            if (other != index && Fits(_words[index].Length) && Fits(_words[other].Length))
                for (size_t i = 0; i < word.size(); ++i)
                    for (size_t j = 0; j < them.size(); ++j)
                        if (word[i] == them[j])
                            _crossingLetters.emplace_back(static_cast<int>(i), static_cast<int>(j));
            _crossingRanges[index * count + other] = {begin, static_cast<int>(_crossingLetters.size())};
        }
    }
}

int CrosswordsAlgorithm2::RunAttempt(int seed)
{
    // Seeding comes before the walk, and each drawn step takes one value whether it is old or new.
    // That keeps a seed's path the same however many steps earlier attempts have left behind.
    engine::Random::InitState(seed);
    bool live = false; // the board holds the state of the current step
    if (_steps.empty()) {
        ResetBoard();
        _steps.push_back(Decide());
        live = true;
    }
    _path.clear();
    int current = 0;
    for (;;) {
        const Step& step = _steps[current];
        if (!step.failure.empty()) {
            if (EnableLogs)
                engine::Debug::LogWarning(
                    fmt::format("CrosswordsAlgorithm2 -> GenerateCrossWords -> seed = {0}: {1}", seed, step.failure));
            return -1;
        }
        if (step.layout >= 0)
            return step.layout;
        int index = 0;
        // With 4 candidates a draw of 0.6 gives 2.4 and so index 2; the clamp turns a draw of
        // exactly 1 into 3 instead of 4.
        if (step.drawn)
            index = std::clamp(static_cast<int>(engine::Random::Value() * static_cast<float>(step.count)), 0,
                               step.count - 1);
        _path.emplace_back(current, index);
        if (_stepNext[step.first + index] >= 0) {
            current = _stepNext[step.first + index];
            live = false;
            continue;
        }
        // The first attempt to come this way: bring the board to this state and go on from it.
        if (!live) {
            // Replays the whole path, including the choice just added. The order must be that of
            // the path, since a crossing names its placed word by its position in _wordsActive.
            ResetBoard();
            for (const auto& [taken, candidate] : _path)
                Place(_steps[taken].word, _stepMatches[_steps[taken].first + candidate]);
        } else {
            Place(step.word, _stepMatches[step.first + index]);
        }
        live = true;
        const int next = static_cast<int>(_steps.size());
        _steps.push_back(Decide());
        // Appending to _steps may move its elements, so the reference taken at the top of the loop
        // is no longer usable and the entry is read again through current.
        _stepNext[_steps[current].first + index] = next;
        current = next;
    }
}

void CrosswordsAlgorithm2::ResetBoard()
{
    // Only the squares of the words placed last hold letters.
    for (const Placement& placed : _wordsActive) {
        for (int k = 0; k < _words[placed.word].Length; ++k) {
            const int x = IsHorizontal(placed.match.Direction) ? placed.match.x + k : placed.match.x;
            const int y = IsHorizontal(placed.match.Direction) ? placed.match.y : placed.match.y + k;
            _board[static_cast<size_t>(x + 1) * _stride + (y + 1)] = U'\0';
        }
    }
    _wordsActive.clear();
    _wordBank.clear();
    // The bank starts in the same order each time, as the choice of words in Decide depends on it.
    // Match counts and crossings belong to one run of placements and restart with it.
    for (size_t index = 0; index < _words.size(); ++index) {
        _wordBank.push_back(static_cast<int>(index));
        _words[index].effectiveMatches = 0;
        _crossings[index].clear();
    }
}

CrosswordsAlgorithm2::Step CrosswordsAlgorithm2::Decide()
{
    Step step;
    if (_wordBank.empty()) {
        Layout layout;
        layout.first = static_cast<int>(_kept.size());
        // Each word is tested against all placed words, even those that are dropped themselves, so
        // the outcome does not depend on the order of the tests.
        for (const Placement& placed : _wordsActive)
            if (PassesLineCheck(placed))
                _kept.push_back(placed);
        layout.count = static_cast<int>(_kept.size()) - layout.first;
        // With nothing kept there is no _kept[first] to read, so the sizes stay 0.
        if (layout.count > 0) {
            int minX = _kept[layout.first].match.x, minY = _kept[layout.first].match.y;
            int maxX = minX, maxY = minY;
            for (int k = layout.first; k < layout.first + layout.count; ++k) {
                const Placement& placed = _kept[k];
                const int length = _words[placed.word].Length;
                const bool horizontal = IsHorizontal(placed.match.Direction);
                minX = std::min(minX, placed.match.x);
                minY = std::min(minY, placed.match.y);
                // A word adds its length only along its own direction: a lone horizontal word of 5
                // letters at x 12 gives maxX 17, so a width of 5 and a height of 0.
                maxX = std::max(maxX, placed.match.x + (horizontal ? length : 0));
                maxY = std::max(maxY, placed.match.y + (horizontal ? 0 : length));
            }
            layout.width = maxX - minX;
            layout.height = maxY - minY;
        }
        step.layout = static_cast<int>(_layouts.size());
        _layouts.push_back(layout);
        return step;
    }

    if (_wordsActive.empty()) {
        // The least crossed word, the first in bank order among equals.
        const auto first = std::min_element(_wordBank.begin(), _wordBank.end(), [this](int a, int b) {
            return _words[a].totalMatches < _words[b].totalMatches;
        });
        // With a maxLength of 20, a word of 8 letters just fits on squares 12 to 19, and one of 9
        // fails.
        if (kFirstWordStart + _words[*first].Length > _maxLength) {
            step.failure = "the first word does not fit on the board";
            return step;
        }
        step.word = *first;
        step.first = static_cast<int>(_stepMatches.size());
        step.count = 1;
        // _stepNext holds one entry per match at the same index, so the two must grow together.
        _stepMatches.push_back(WordMatch{kFirstWordStart, kFirstWordStart, EWordDirection::Horizontal});
        _stepNext.push_back(-1);
        return step;
    }

    // The last bank word with a candidate; a word with none and no crossing letters left fails.
    // Only those words and the chosen one need their candidates checked.
    int chosen = -1;
    // The word list was reversed in Prepare, so walking back from the end of the bank tries the
    // caller's earlier words first.
    for (int index = static_cast<int>(_wordBank.size()) - 1; index >= 0; --index) {
        const int word = _wordBank[index];
        // Exhausted means that no unplaced word shares a letter with this one: with 10 pairs in
        // total, all 10 against placed words, no new crossing can appear. The scan goes on after a
        // word is chosen so that a stuck word ends the attempt now, not after further placements.
        const bool exhausted = _words[word].totalMatches - _words[word].effectiveMatches <= 0;
        if (chosen < 0 && HasCandidate(word)) {
            chosen = word;
        } else if (exhausted && (chosen < 0 || !HasCandidate(word))) {
            step.failure = "a word has no crossing left";
            return step;
        }
    }
    if (chosen < 0) {
        step.failure = "no word has a crossing";
        return step;
    }
    step.word = chosen;
    step.drawn = true;
    step.first = static_cast<int>(_stepMatches.size());
    // The board has not changed since HasCandidate found a valid crossing, so at least one match
    // is added. RunAttempt relies on that, as its clamp needs a count of 1 or more.
    CollectCandidates(chosen);
    step.count = static_cast<int>(_stepMatches.size()) - step.first;
    _stepNext.resize(_stepMatches.size(), -1);
    return step;
}

void CrosswordsAlgorithm2::Place(int word, const WordMatch& match)
{
    const WordObj& placed = _words[word];
    for (int k = 0; k < placed.Length; ++k) {
        const int x = IsHorizontal(match.Direction) ? match.x + k : match.x;
        const int y = IsHorizontal(match.Direction) ? match.y : match.y + k;
        _board[static_cast<size_t>(x + 1) * _stride + (y + 1)] = placed.word[k];
    }
    // The word must still be in the bank. Erasing keeps the order of the rest, which decides the
    // words chosen later.
    _wordBank.erase(std::find(_wordBank.begin(), _wordBank.end(), word));
    // Taken before the push, so p is the index that the new placement is about to get.
    const auto p = static_cast<int>(_wordsActive.size());
    _wordsActive.push_back({word, match});
    const size_t count = _words.size();
    for (int other : _wordBank) {
        WordObj& bank = _words[other];
        if (!_pairCounts.empty()) {
            const size_t pair = static_cast<size_t>(other) * count + word;
            bank.effectiveMatches += _pairCounts[pair];
            for (int k = _crossingRanges[pair].first; k < _crossingRanges[pair].second; ++k)
                _crossings[other].push_back({_crossingLetters[k].first, _crossingLetters[k].second, p});
            continue;
        }
        // Gives the same counts and crossings as the tables would. The placed word's length needs
        // no test: the first word leaves 12 squares before it, and later ones have passed
        // CheckCandidate.
        const bool fits = Fits(bank.Length);
        for (int i = 0; i < bank.Length; ++i) {
            for (int j = 0; j < placed.Length; ++j) {
                if (bank.word[i] != placed.word[j])
                    continue;
                ++bank.effectiveMatches;
                if (fits)
                    _crossings[other].push_back({i, j, p});
            }
        }
    }
}

// With a maxLength of 20 the limit is 18 letters, starting on square 1 and ending on square 18.
bool CrosswordsAlgorithm2::Fits(int length) const
{
    // Its line with the squares just before and after it on the board; no other word is ever a
    // candidate, so its crossings need not be kept.
    return length <= _maxLength - 2;
}

inline CrosswordsAlgorithm2::WordMatch CrosswordsAlgorithm2::MatchOf(const Crossing& crossing) const
{
    // The new word runs across the placed one and starts i squares before the shared letter. For a
    // horizontal word at (12, 12) with j = 2 and i = 3, the match is vertical from (14, 9), and
    // its letter 3 lands on (14, 12).
    const WordMatch& at = _wordsActive[crossing.p].match;
    return IsHorizontal(at.Direction) ? WordMatch{at.x + crossing.j, at.y - crossing.i, EWordDirection::Vertical}
                                      : WordMatch{at.x - crossing.i, at.y + crossing.j, EWordDirection::Horizontal};
}

// Valid: every square of the line is free or holds the word's own letter, with nothing beside a
// free one and nothing just before or after the word. Blocked: only something beside a free
// square is in the way, which a later crossing word can still mend. Dead: never valid again, as
// squares only ever fill.
inline CrosswordsAlgorithm2::Check CrosswordsAlgorithm2::CheckCandidate(const std::u32string& word, const WordMatch& match,
                                                                 int crossIndex) const
{
    const bool horizontal = IsHorizontal(match.Direction);
    const int length = static_cast<int>(word.size());
    // The squares just before and after the word (never the crossing) must be on the board and
    // free; the squares between are then on it too.
    const int start = horizontal ? match.x : match.y;
    // A word of 5 letters on a board of 20 can start on squares 1 to 14.
    if (start - 1 < 0 || start + length >= _maxLength)
        return Check::Dead;
    const int dx = horizontal ? 1 : 0, dy = horizontal ? 0 : 1;
    if (At(match.x - dx, match.y - dy) != U'\0' || At(match.x + length * dx, match.y + length * dy) != U'\0')
        return Check::Dead;
    // The whole line is searched for a conflicting letter before any neighbours are looked at. A
    // candidate that is both blocked and dead is therefore reported as dead, and HasCandidate can
    // drop it.
    for (int k = 0; k < length; ++k) {
        const char32_t square = At(match.x + k * dx, match.y + k * dy);
        if (k != crossIndex && square != U'\0' && square != word[k])
            return Check::Dead;
    }
    for (int k = 0; k < length; ++k) {
        const int x = match.x + k * dx, y = match.y + k * dy;
        if (k == crossIndex || At(x, y) == word[k])
            continue;
        // Swapping dx and dy turns the step sideways, to y + 1 and y - 1 for a horizontal word. On
        // the edge of the board this reads the empty border.
        if (At(x + dy, y + dx) != U'\0' || At(x - dy, y - dx) != U'\0')
            return Check::Blocked;
    }
    return Check::Valid;
}

bool CrosswordsAlgorithm2::HasCandidate(int word)
{
    std::vector<Crossing>& crossings = _crossings[word];
    const std::u32string& letters = _words[word].word;
    for (size_t index = 0; index < crossings.size();) {
        const Check check = CheckCandidate(letters, MatchOf(crossings[index]), crossings[index].i);
        if (check == Check::Valid)
            return true;
        // The last crossing fills the gap, so index stays put to check it next. This disturbs the
        // order of the list, which is why CollectCandidates sorts.
        if (check == Check::Dead) {
            crossings[index] = crossings.back();
            crossings.pop_back();
        } else {
            ++index;
        }
    }
    return false;
}

void CrosswordsAlgorithm2::CollectCandidates(int word)
{
    _found.clear();
    const std::u32string& letters = _words[word].word;
    for (const Crossing& crossing : _crossings[word])
        if (CheckCandidate(letters, MatchOf(crossing), crossing.i) == Check::Valid)
            _found.push_back(crossing);
    // The order of a full scan: the word's letter, the placed word, its letter.
    std::sort(_found.begin(), _found.end(), [](const Crossing& a, const Crossing& b) {
        return std::tie(a.i, a.p, a.j) < std::tie(b.i, b.p, b.j);
    });
    // A line that crosses two placed words is found once for each of them and stays in twice,
    // which makes it likelier to be drawn. Merging such entries would change count and with it the
    // layout of a seed.
    for (const Crossing& crossing : _found)
        _stepMatches.push_back(MatchOf(crossing));
}

bool CrosswordsAlgorithm2::PassesLineCheck(const Placement& placement) const
{
    const WordMatch& at = placement.match;
    const bool horizontal = IsHorizontal(at.Direction);
    const int start = horizontal ? at.x : at.y;
    const int length = _words[placement.word].Length;
    for (const Placement& other : _wordsActive) {
        const WordMatch& them = other.match;
        // The word skips itself by address, so the argument must be an element of _wordsActive and
        // not a copy.
        if (&other == &placement || them.Direction != at.Direction)
            continue;
        if (horizontal ? them.y != at.y : them.x != at.x)
            continue;
        const int otherStart = horizontal ? them.x : them.y;
        const int otherEnd = otherStart + _words[other.word].Length;
        // The end is one past the last letter, so words that merely touch count as overlapping:
        // one on squares 2 to 4 has its end at 5 and clashes with one starting at 5. A word
        // reaching beyond both ends of another passes, and only the inner one is dropped.
        const bool startInside = otherStart <= start && start <= otherEnd;
        const bool endInside = otherStart <= start + length && start + length <= otherEnd;
        if (startInside || endInside)
            return false;
    }
    return true;
}

std::vector<CrossWordModel::CrossedWord> CrosswordsAlgorithm2::ToCrossedWords(const Layout& layout) const
{
    std::vector<CrossWordModel::CrossedWord> result;
    result.reserve(static_cast<size_t>(layout.count));
    for (int k = layout.first; k < layout.first + layout.count; ++k) {
        const Placement& placed = _kept[k];
        CrossWordModel::CrossedWord crossed(_wordArr[placed.word], _wordArr[placed.word]);
        // Positions stay in board coordinates and are not moved to the origin, so the first word,
        // if kept, is at (12, 12).
        crossed.StartingPosition = {placed.match.x, placed.match.y};
        crossed.WordDirection = placed.match.Direction;
        result.push_back(std::move(crossed));
    }
    return result;
}

} // namespace Vantor::Words
