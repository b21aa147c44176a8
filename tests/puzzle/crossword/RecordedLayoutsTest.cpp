// Word lists keep the layouts recorded from the generator: every packed level's words with its
// seed and through the series, longer lists (10 to 32 words, a level's words and its extra
// words), smaller boards, words too long for the board, repeated words, and lists of hundreds of
// words on large boards. The same seed, or the series, must give the same words on the same
// squares.
#include "RecordedLayouts.h"

#include "TestPaths.h"
#include "foundation/UnicodeText.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vantor::Words {
namespace {

using testing::HashOf;

struct Recorded {
    int board = 0;
    std::optional<int> seed;
    std::uint64_t hash = 0;
    std::vector<std::u32string> words;
    std::string line;
};

std::vector<Recorded> ReadRecorded()
{
    std::vector<Recorded> recorded;
    std::ifstream file(std::filesystem::path(PELLOW_TEST_DATA) / "layouts.tsv");
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string seed, hash;
        Recorded entry;
        fields >> entry.board >> seed >> hash;
        if (seed != "-")
            entry.seed = std::stoi(seed);
        std::from_chars(hash.data(), hash.data() + hash.size(), entry.hash, 16);
        for (std::string word; fields >> word;)
            entry.words.push_back(UnicodeText::ToU32(word));
        entry.line = line;
        recorded.push_back(std::move(entry));
    }
    return recorded;
}

TEST(RecordedLayouts, EveryRecordedListLaysOutAsRecorded)
{
    const auto recorded = ReadRecorded();
    ASSERT_FALSE(recorded.empty()) << "no recorded layouts in " << PELLOW_TEST_DATA;
    CrosswordsAlgorithm2 generator;
    for (const auto& entry : recorded) {
        const std::uint64_t hash = entry.seed
                                       ? HashOf(generator.GenerateCrossWord(entry.words, entry.board, *entry.seed))
                                       : HashOf(generator.Generate(entry.words, entry.board, 50, 50));
        EXPECT_EQ(hash, entry.hash) << entry.line;
    }
}

} // namespace
} // namespace Vantor::Words
