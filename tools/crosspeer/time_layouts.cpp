// Times the crossword grid's layout of word lists: the unseeded series Generate(words, 31, 50, 50).
//
//   crosstime [--min-seconds S] < lists.txt      one list a line: KIND SEED WORD WORD ...
//
// Words are put in the grid's order first (GridWordsOrder). Lists are grouped by their number
// of words; each group is laid out again and again until S seconds (default 0.2) of the thread's
// processor time have passed, so that a loaded machine's waits for a core do not count.
// One line per group: size <n> lists <k> complete <c> microseconds <per layout>.
#include "foundation/UnicodeText.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/GridWordsOrder.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <time.h>

namespace {

using Vantor::UnicodeText;
using Vantor::Words::CrosswordsAlgorithm2;
using Vantor::Words::GridWordsOrder;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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
        const double start = ThreadSeconds();
        double elapsed = 0;
        while (elapsed < minSeconds) {
            for (const auto& words : lists) {
                CrosswordsAlgorithm2 generator;
                auto model = generator.Generate(words, 31, 50, 50);
                if (model && model->CrossedWords().empty())
                    std::abort(); // keeps the layout from being optimised away
            }
            layouts += static_cast<long>(lists.size());
            elapsed = ThreadSeconds() - start;
        }
        std::printf("size %zu lists %zu complete %d microseconds %.3f\n", size, lists.size(), complete,
                    elapsed * 1e6 / static_cast<double>(layouts));
    }
    return 0;
}
