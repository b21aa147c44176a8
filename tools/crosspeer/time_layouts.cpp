// Times the crossword grid's layout of word lists: the unseeded series Generate(words, 31, 50, 50).
//
//   crosstime [--min-seconds S] < lists.txt      one list a line: KIND SEED WORD WORD ...
//
// Words are put in the grid's order first (GridWordsOrder). Lists are grouped by their number
// of words; each group is laid out again and again until S seconds (default 0.2) have passed.
// One line per group: size <n> lists <k> complete <c> microseconds <per layout>.
#include "foundation/UnicodeText.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/GridWordsOrder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Vantor::UnicodeText;
using Vantor::Words::CrosswordsAlgorithm2;
using Vantor::Words::GridWordsOrder;
using Clock = std::chrono::steady_clock;

bool Complete(const std::vector<std::u32string>& words)
{
    CrosswordsAlgorithm2 generator;
    const auto model = generator.Generate(words, 31, 50, 50);
    return model && model->CrossedWords().size() == words.size();
}

} // namespace

int main(int argc, char** argv)
{
    double minSeconds = 0.2;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--min-seconds" && i + 1 < argc) {
            minSeconds = std::atof(argv[++i]);
        } else {
            std::cerr << "usage: crosstime [--min-seconds S] < lists.txt\n";
            return 2;
        }
    }
    std::map<size_t, std::vector<std::vector<std::u32string>>> bySize;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream fields(line);
        std::string kind, seed;
        if (!(fields >> kind >> seed))
            continue;
        std::vector<std::u32string> words;
        for (std::string word; fields >> word;)
            words.push_back(UnicodeText::ToU32(word));
        if (!words.empty())
            bySize[words.size()].push_back(GridWordsOrder::Sorted(std::move(words)));
    }
    for (const auto& [size, lists] : bySize) {
        int complete = 0;
        for (const auto& words : lists)
            complete += Complete(words) ? 1 : 0;
        long layouts = 0;
        const auto start = Clock::now();
        double elapsed = 0;
        while (elapsed < minSeconds) {
            for (const auto& words : lists) {
                CrosswordsAlgorithm2 generator;
                auto model = generator.Generate(words, 31, 50, 50);
                if (model && model->CrossedWords().empty())
                    std::abort(); // keeps the layout from being optimised away
            }
            layouts += static_cast<long>(lists.size());
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        }
        std::printf("size %zu lists %zu complete %d microseconds %.3f\n", size, lists.size(), complete,
                    elapsed * 1e6 / static_cast<double>(layouts));
    }
    return 0;
}
