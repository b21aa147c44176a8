// Checks that the game's crossword generator lays out every word of a level.
//
//   crosscheck [--keep-order] [--seed N] WORD...
//   crosscheck [--keep-order] < levels.txt      one level a line: WORD WORD ... [seed=N]
//
// Words are taken in the order the crossword grid uses (shortest first, then alphabetically)
// unless --keep-order is given. For each level one line is printed:
//   OK|FAIL <TAB> words <TAB> stored=<seed>:<placed>/<count>|stored=- <TAB> series=<seed>|series=-
// "stored" is the single attempt with the level's seed; "series" names the first seed of the
// unseeded series (0, 50, ... 2450) that places every word. A level with a seed passes when
// its seed places every word, one without when some seed of the series does.
// Exit status: 0 all levels pass, 1 some level fails, 2 bad input.
#include "foundation/UnicodeText.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/GridWordsOrder.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Vantor::UnicodeText;
using Vantor::Words::CrosswordsAlgorithm2;
using Vantor::Words::GridWordsOrder;

constexpr int kBoardSize = 31;
constexpr int kSeriesLength = 50;
constexpr int kSeriesStep = 50;

struct Level {
    std::vector<std::u32string> words;
    std::optional<int> seed;
};

bool ParseInt(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Splits on blanks and commas; "seed=N" sets the seed.
bool ParseLevel(const std::string& line, Level& level, std::string& error)
{
    std::string text = line;
    for (char& c : text)
        if (c == ',')
            c = ' ';
    std::istringstream tokens(text);
    for (std::string token; tokens >> token;) {
        if (token.rfind("seed=", 0) == 0) {
            int seed = 0;
            if (!ParseInt(std::string_view(token).substr(5), seed)) {
                error = "bad seed '" + token + "'";
                return false;
            }
            level.seed = seed;
        } else {
            level.words.push_back(UnicodeText::ToU32(token));
        }
    }
    if (level.words.empty()) {
        error = "no words";
        return false;
    }
    return true;
}

std::string JoinWords(const std::vector<std::u32string>& words)
{
    std::string joined;
    for (const auto& word : words) {
        if (!joined.empty())
            joined += ' ';
        joined += UnicodeText::ToUtf8(word);
    }
    return joined;
}

// Prints the verdict line of one level; true when it passes.
bool CheckLevel(Level level, bool keepOrder)
{
    if (!keepOrder)
        level.words = GridWordsOrder::Sorted(std::move(level.words));
    CrosswordsAlgorithm2 generator;
    std::string stored = "stored=-";
    bool storedComplete = false;
    if (level.seed) {
        const auto model = generator.GenerateCrossWord(level.words, kBoardSize, *level.seed);
        storedComplete = model.CrossedWords().size() == level.words.size();
        stored = "stored=" + std::to_string(*level.seed) + ":" + std::to_string(model.CrossedWords().size()) + "/" +
                 std::to_string(level.words.size());
    }
    int seriesSeed = -1;
    const bool seriesComplete = generator.TryGenerate(level.words, kBoardSize, kSeriesLength, kSeriesStep, seriesSeed);
    const bool passes = level.seed ? storedComplete : seriesComplete;
    std::cout << (passes ? "OK" : "FAIL") << '\t' << JoinWords(level.words) << '\t' << stored << '\t'
              << (seriesComplete ? "series=" + std::to_string(seriesSeed) : std::string("series=-")) << '\n';
    return passes;
}

int Usage()
{
    std::cerr << "usage: crosscheck [--keep-order] [--seed N] WORD...\n"
                 "       crosscheck [--keep-order] < levels.txt   (WORD WORD ... [seed=N] a line)\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool keepOrder = false;
    Level fromArgs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--keep-order") {
            keepOrder = true;
        } else if (arg == "--seed") {
            int seed = 0;
            if (i + 1 >= argc || !ParseInt(argv[i + 1], seed))
                return Usage();
            fromArgs.seed = seed;
            ++i;
        } else if (arg == "--help" || arg == "-h" || arg.rfind("--", 0) == 0) {
            return Usage();
        } else {
            fromArgs.words.push_back(UnicodeText::ToU32(arg));
        }
    }
    if (!fromArgs.words.empty())
        return CheckLevel(std::move(fromArgs), keepOrder) ? 0 : 1;
    if (fromArgs.seed)
        return Usage();

    bool allPass = true;
    int lineNumber = 0;
    for (std::string line; std::getline(std::cin, line);) {
        ++lineNumber;
        const std::string trimmed = UnicodeText::Trim(line);
        if (trimmed.empty() || trimmed.front() == '#')
            continue;
        Level level;
        std::string error;
        if (!ParseLevel(trimmed, level, error)) {
            std::cerr << "line " << lineNumber << ": " << error << '\n';
            return 2;
        }
        allPass = CheckLevel(std::move(level), keepOrder) && allPass;
    }
    return allPass ? 0 : 1;
}
