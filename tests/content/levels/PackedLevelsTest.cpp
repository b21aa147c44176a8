// The packed level files of both languages, read through the game's own level reader: words
// spelt from the wheel, consecutive ids, complete crosswords, playable special levels, and
// chest rewards and word meanings that the other assets hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "puzzle/WordsDictionaryConfigs.h"
#include "puzzle/modes/SpecialFoodLevelParams.h"
#include "puzzle/modes/SpecialItemsLevelParams.h"
#include "puzzle/modes/SpecialScoreLevelParams.h"
#include "tests/content/levels/LevelAssets.h"
#include "tests/content/texts/ContentAssets.h"

using namespace Vantor;
using namespace Vantor::Words;
using namespace level_assets;

namespace {

// Checks the level data by rule instead of against fixed expected values, so levels can be added
// or changed without editing the tests. The tests walk the loaded files, the levels grouped by
// language and balance, or the flat list of all levels, and keep running values such as the last
// uid or the set of words seen. This helper decides whether a word can be spelt: it takes the
// letters by value and erases one per character used, so a wheel of A, B, T spells BAT but not
// TAT, whose second T finds nothing left.
bool SpeltFrom(const std::u32string& word, std::multiset<char32_t> letters) {
    for (const char32_t c : word) {
        const auto it = letters.find(c);
        if (it == letters.end()) return false;
        letters.erase(it);
    }
    return true;
}

// Points of the score mode per word length.
int ScorePoints(size_t length) { return length >= 2 && length <= 8 ? 15 + 5 * int(length - 2) : 0; }

}  // namespace


// The comparison runs both ways: the first loop shows that what the config lists can be read and
// agrees with its own entry, the second that no level file on disk is left out of the config.
TEST(PackedLevels, ConfigListsEveryFileAndEachOneReads) {
    ASSERT_FALSE(LoadedFiles().empty()) << "Configs/LocationsConfigs lists no level file";
    std::set<std::string> listed;
    for (const auto& file : LoadedFiles()) {
        listed.insert(file.item.File);
        // This stops the test, because the checks below dereference the location.
        ASSERT_TRUE(file.location) << file.item.File << " does not read";
        EXPECT_EQ(file.location->Language(), file.item.Language) << file.item.File;
        EXPECT_EQ(file.location->Balance(), file.item.Balance) << file.item.File;
        EXPECT_EQ(file.location->LocationIndex(), file.item.LocationIndex) << file.item.File;
        EXPECT_EQ(file.location->LocationType(), ELocationType::Simple) << file.item.File;
    }
    const auto root = content_test::ResourcesDir();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Locations")) {
        if (entry.path().extension() != ".json") continue;
        // Brings the disk path into the form the config uses: relative to the resources root,
        // without extension, with forward slashes on any platform. Locations/English/a.json
        // becomes Locations/English/a.
        auto path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        EXPECT_TRUE(listed.count(path)) << path << " is not in Configs/LocationsConfigs";
    }
}

TEST(PackedLevels, EachLanguageHasAFullDefaultBalanceAndASmallerOne) {
    const auto balances = Balances();
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        // The lookups by at() below throw on a missing key, so a missing language or default
        // balance has to end the test here with a plain failure.
        ASSERT_TRUE(balances.count(language));
        const auto& byBalance = balances.at(language);
        ASSERT_TRUE(byBalance.count("DEFAULT"));
        // Levels are summed over the locations of the default balance first, since the other
        // balances are measured against this total.
        size_t defaultLevels = 0;
        for (const auto& location : byBalance.at("DEFAULT")) defaultLevels += location->Levels().size();
        EXPECT_GE(byBalance.at("DEFAULT").size(), 25u);
        EXPECT_GE(defaultLevels, 500u);
        EXPECT_GE(byBalance.size(), 2u) << "only one balance: the balance choice is not real";
        for (const auto& [balance, locations] : byBalance) {
            size_t levels = 0;
            for (const auto& location : locations) levels += location->Levels().size();
            // The default balance would otherwise be compared with itself and fail the strict
            // less-than.
            if (balance != "DEFAULT") {
                EXPECT_LT(levels, defaultLevels) << balance;
            }
        }
    }
}

TEST(PackedLevels, LocationsAndLevelsAreNumberedInOrderAndPayMoreLater) {
    for (const auto& [language, byBalance] : Balances()) {
        for (const auto& [balance, locations] : byBalance) {
            SCOPED_TRACE(language + "/" + balance);
            // These restart for each balance but run on from one location to the next, so uids and
            // gold must keep their order across location borders too. Starting at 0 also means
            // that the first uid must be positive.
            int lastUid = 0, lastGold = 0;
            std::set<int> uids;
            for (size_t i = 0; i < locations.size(); ++i) {
                const auto& location = locations[i];
                // Indexes count from 1 while the vectors count from 0, here and for the levels
                // below.
                EXPECT_EQ(location->LocationIndex(), int(i) + 1) << "locations are not consecutive";
                EXPECT_EQ(location->LevelsCount(), int(location->Levels().size()));
                for (size_t j = 0; j < location->Levels().size(); ++j) {
                    const auto& level = *location->Levels()[j];
                    EXPECT_EQ(level.LevelIndex, int(j) + 1) << Id(level) << ": level ids are not consecutive";
                    EXPECT_EQ(level.LocationIndex, location->LocationIndex()) << Id(level);
                    EXPECT_GT(level.LevelUID, lastUid) << Id(level) << ": uid not ascending";
                    // The ascending check sees only neighbours. With uids 5, 3, 5 it reports the 3
                    // but accepts the last 5, which this set then reports as a repeat.
                    EXPECT_TRUE(uids.insert(level.LevelUID).second) << Id(level) << ": uid repeats";
                    lastUid = level.LevelUID;
                    // Equal pay is accepted, a drop is not. The 1 matters for the first level,
                    // where lastGold is still 0, so that no level pays nothing.
                    EXPECT_GE(level.Gold, std::max(lastGold, 1)) << Id(level) << ": pays less than the level before";
                    lastGold = level.Gold;
                }
            }
        }
    }
}

TEST(PackedLevels, EveryWordIsSpeltFromTheWheel) {
    const auto levels = AllLevels();
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels) {
        SCOPED_TRACE(Id(*level));
        ASSERT_TRUE(level->IsValid());
        EXPECT_GE(level->Letters.size(), 3u);
        EXPECT_LE(level->Letters.size(), 7u);
        EXPECT_GE(level->Words.size(), 3u);
        EXPECT_LE(level->Words.size(), 9u);
        // A multiset keeps repeated letters apart, so a word may use a letter as often as the
        // wheel shows it and no more.
        const std::multiset<char32_t> wheel(level->Letters.begin(), level->Letters.end());
        std::set<std::u32string> grid;
        std::set<char32_t> used;
        for (const auto& word : level->Words) {
            EXPECT_GE(word.size(), 3u) << Utf8(word);
            // SpeltFrom compares code points exactly, so letter case has to agree between words
            // and wheel.
            EXPECT_EQ(word, UnicodeText::ToUpper(word)) << Utf8(word);
            EXPECT_TRUE(SpeltFrom(word, wheel)) << Utf8(word) << " is not spelt from the wheel";
            EXPECT_TRUE(grid.insert(word).second) << Utf8(word) << " twice in the grid";
            used.insert(word.begin(), word.end());
        }
        // The reverse of the spelling check: grid words use only wheel letters, and here the wheel
        // may hold no letter that the grid words leave out. Extra words do not count as a use.
        for (const char32_t letter : level->Letters)
            EXPECT_TRUE(used.count(letter)) << UnicodeText::ToUtf8(letter) << " is on the wheel but in no grid word";
        std::set<std::u32string> extras;
        // Runs after the grid set is full, because an extra word is compared with all grid words
        // of the level. Case needs no check of its own: once the checks above hold, the wheel has
        // only upper case letters to spell from.
        for (const auto& word : level->ExtraWords) {
            EXPECT_GE(word.size(), 3u) << Utf8(word);
            EXPECT_TRUE(SpeltFrom(word, wheel)) << Utf8(word) << " (extra) is not spelt from the wheel";
            EXPECT_FALSE(grid.count(word)) << Utf8(word) << " is both a grid word and an extra word";
            EXPECT_TRUE(extras.insert(word).second) << Utf8(word) << " twice in the extra words";
        }
    }
}

TEST(PackedLevels, EveryCrosswordLaysOutCompletely) {
    for (const auto& level : AllLevels()) {
        // Levels whose style is not laid out as a crossword have no layout to compare.
        if (!LaysOutCrossword(level->TableStyle)) continue;
        SCOPED_TRACE(Id(*level));
        const auto model = LayOut(*level);
        ASSERT_TRUE(model) << "no layout";
        std::set<std::u32string> placed;
        for (const auto& crossed : model->CrossedWords()) placed.insert(crossed.Word);
        // Comparing sets ignores the order of placement and catches both a word left out and a
        // placed word that the level does not list.
        EXPECT_EQ(placed, std::set<std::u32string>(level->Words.begin(), level->Words.end()))
            << "the layout misses words";
    }
}

TEST(PackedLevels, SpecialLevelsCarryWinnableParams) {
    // Collects the special styles met on the way, so that a mode without any level is noticed at
    // the end.
    std::set<ELevelType> styles;
    for (const auto& level : AllLevels()) {
        SCOPED_TRACE(Id(*level));
        const int words = int(level->Words.size());
        switch (level->TableStyle) {
        case ELevelType::SpecialItems: {
            // whether the bees can be brought in is played out in SpecialLevelsPlayTest
            EXPECT_TRUE(SpecialItemsLevelParams(*level).IsPlayable());
            break;
        }
        case ELevelType::SpecialFood: {
            const SpecialFoodLevelParams params(*level);
            EXPECT_TRUE(params.IsPlayable());
            EXPECT_NE(params.Animal, ESpecialFoodAnimal::NONE);
            break;
        }
        case ELevelType::SpecialScore: {
            // The target is held against an upper bound: the points of the longest words that fit
            // into the allowed moves.
            const SpecialScoreLevelParams params(*level);
            EXPECT_TRUE(params.IsPlayable());
            std::vector<int> points;
            for (const auto& word : level->Words) points.push_back(ScorePoints(word.size()));
            std::sort(points.rbegin(), points.rend());
            int best = 0;
            // A word is counted once, so the sum stops at the number of words even if more turns
            // are allowed. With 2 turns and words of 5, 4 and 3 letters the points are 30, 25 and
            // 20, and the target may be at most 55.
            for (int i = 0; i < std::min(params.Turns, words); ++i) best += points[i];
            EXPECT_LE(params.Score, best) << "the target is out of reach in the moves given";
            break;
        }
        default:
            EXPECT_TRUE(level->Params.empty());
            // Goes on with the next level and so skips the insert below, which only the special
            // cases reach by their break.
            continue;
        }
        styles.insert(level->TableStyle);
    }
    EXPECT_EQ(styles.size(), 3u) << "not every special mode has a level";
}

TEST(PackedLevels, ChestRewardsNameRewardRows) {
    const auto balance = content_test::ReadJsonAsset("Configs/BalanceConfigs");
    // reward ids stand in the balance tables as keys or as "id" values
    std::set<std::string> ids;
    // Walks the whole JSON tree with an explicit stack. The pointers refer to nodes inside
    // balance, which must stay alive and unchanged during the walk.
    std::vector<const nlohmann::json*> stack{&balance};
    while (!stack.empty()) {
        const auto* node = stack.back();
        stack.pop_back();
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end(); ++it) {
                // Keys and string values are gathered at any depth, whatever the key of the value.
                // A string standing directly in an array is not gathered, as only object members
                // are looked at here.
                ids.insert(it.key());
                if (it->is_string()) ids.insert(it->get<std::string>());
                stack.push_back(&*it);
            }
        } else if (node->is_array()) {
            for (const auto& child : *node) stack.push_back(&child);
        }
    }
    int rewarded = 0;
    for (const auto& level : AllLevels()) {
        // An empty id means that the level names no reward, so there is nothing to look up.
        if (level->RewardId.empty()) continue;
        ++rewarded;
        EXPECT_TRUE(ids.count(level->RewardId)) << Id(*level) << ": no reward row " << level->RewardId;
    }
    EXPECT_GT(rewarded, 0);
}

TEST(PackedLevels, EarlyGridWordsHaveMeanings) {
    engine::Resources::SetRoot(content_test::ResourcesDir());
    const auto json = content_test::ReadJsonAsset("Configs/WordsDictionaryConfigs");
    // A missing file reads as null and malformed JSON as a discarded value. Neither is an object,
    // so both end the test before the conversion.
    ASSERT_TRUE(json.is_object());
    WordsDictionaryConfigs dictionary;
    from_json(json, dictionary);
    for (const auto& level : AllLevels()) {
        // English meanings cover every grid word; Russian ones, written by hand, the first locations
        const bool english = level->LevelLocation()->Language() == ELanguage::English;
        // Locations count from 1, so for Russian the first three are checked.
        if (!english && level->LocationIndex > 3) continue;
        for (const auto& word : level->Words)
            EXPECT_TRUE(dictionary.GetWordItem(word).has_value()) << Id(*level) << ": no meaning for " << Utf8(word);
    }
}
