// Every packed level's word list and a set of longer lists (10 to 32 words, a level's words
// and its extra words) keep the layouts recorded from the generator: a level's own seed, or the
// series for a list without one, must give the same words on the same squares.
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
        fields >> seed >> hash;
        Recorded entry;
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
        const std::uint64_t hash = entry.seed ? HashOf(generator.GenerateCrossWord(entry.words, 31, *entry.seed))
                                              : HashOf(generator.Generate(entry.words, 31, 50, 50));
        EXPECT_EQ(hash, entry.hash) << entry.line;
    }
}

} // namespace
} // namespace Vantor::Words
