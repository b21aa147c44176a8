// Extra words counted once until the chest opens, stored lists read back, the developer form, and
// meaning lookups.
#include <gtest/gtest.h>
#include "PuzzleWorld.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/ExtraWordsManager.h"
#include "puzzle/WordsDictionaryConfigs.h"
#include "puzzle/WordsDictionaryModel.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {
// Keeps a copy of the list from each announcement, so a later change in the manager does not alter
// what was seen.
struct Changes {
    std::vector<std::pair<ExtraWordsManager::WordsList, bool>> seen;
    void OnChange(const ExtraWordsManager::WordsList& words, bool immediate) { seen.emplace_back(words, immediate); }
};
}  // namespace

TEST(ExtraWordsTest, AWordCountsOnceUntilTheChestOpens) {
    PuzzleWorld world;
    ExtraWordsManager manager;
    manager.Initialize();
    Changes changes;
    manager.onChangeExtraWords.Add(&changes, &Changes::OnChange);

    EXPECT_TRUE(manager.IncreaseExtraWordsProgress(U"ACT"));
    // A repeat returns false and announces nothing, which is why three calls leave a progress of 2
    // and two recorded changes.
    EXPECT_FALSE(manager.IncreaseExtraWordsProgress(U"ACT"));
    EXPECT_TRUE(manager.IncreaseExtraWordsProgress(U"ТОК"));
    EXPECT_EQ(manager.ExtraWordsProgress(), 2);
    EXPECT_EQ(changes.seen.size(), 2u);
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::extra_words_find, "", true), R"(["ACT","ТОК"])");

    // Clearing sets the progress to 0 and announces an empty list, yet GetCurrentExtraWords still
    // returns the old two words. They go only when the next word is counted, so CAT then stands
    // alone.
    manager.ClearExtraWordsProgress(true);
    EXPECT_EQ(manager.ExtraWordsProgress(), 0);
    EXPECT_EQ(manager.GetCurrentExtraWords(), (ExtraWordsManager::WordsList{U"ACT", U"ТОК"}));
    EXPECT_EQ(changes.seen.back(), (std::pair<ExtraWordsManager::WordsList, bool>{{}, true}));

    EXPECT_TRUE(manager.IncreaseExtraWordsProgress(U"CAT"));
    EXPECT_EQ(manager.GetCurrentExtraWords(), ExtraWordsManager::WordsList{U"CAT"});
}

TEST(ExtraWordsTest, StoredWordsAreReadBackAndBadTextsLeaveTheListsAlone) {
    PuzzleWorld world;
    // The stored text holds ACT twice. Progress counts the three stored entries, while the current
    // list keeps the two distinct words.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::extra_words_find, R"(["ACT","ACT","TA"])", true, true);
    ExtraWordsManager manager;
    manager.Initialize();
    EXPECT_EQ(manager.ExtraWordsProgress(), 3);
    EXPECT_EQ(manager.GetCurrentExtraWords(), (ExtraWordsManager::WordsList{U"ACT", U"TA"}));

    // JSON that is cut short, an object in place of a list, and a list of numbers. All are read
    // into the same manager, so its count of 3 must survive each attempt.
    for (const char* bad : {"{oops", R"({"a":1})", R"([1,2])"}) {
        PlayerPrefsManager::SetString(EPlayerPrefsKey::extra_words_find, bad, true, true);
        manager.ReadExtraWords();
        EXPECT_EQ(manager.ExtraWordsProgress(), 3) << bad;
    }
}

TEST(ExtraWordsTest, DeveloperFormCountsRepeatedWords) {
    PuzzleWorld world;
    ExtraWordsManager manager;
    // Unlike IncreaseExtraWordsProgress, this form accepts a repeat: two calls with ACT give a
    // progress of 2, but the current list still holds the word once.
    EXPECT_TRUE(manager.TEST_IncreaseExtraWordsProgress(U"ACT"));
    EXPECT_TRUE(manager.TEST_IncreaseExtraWordsProgress(U"ACT"));
    EXPECT_EQ(manager.ExtraWordsProgress(), 2);
    EXPECT_EQ(manager.GetCurrentExtraWords().size(), 1u);
}

TEST(ExtraWordsTest, DictionaryLooksMeaningsUpByTheExactFirstLetter) {
    PuzzleWorld world;
    WordsDictionaryConfigs* dictionary = WordsDictionaryConfigs::Instance();
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->GetWordItem(U"CAT"), "A small animal that purrs.");
    EXPECT_EQ(dictionary->GetWordItem(U"КОТ"), "Домашнее животное.");
    // CAB starts with the same letter as CAT, whose config is present, so this miss comes from the
    // word and not from the letter.
    EXPECT_FALSE(dictionary->GetWordItem(U"CAB"));
    EXPECT_FALSE(dictionary->GetWordItem(U"cat"));   // lower-case c has no config
    EXPECT_FALSE(dictionary->GetWordItem(U"DOG"));   // D's config is not packed
    // An empty word has no first letter to choose a config by, so the lookup must end before it
    // reads one.
    EXPECT_FALSE(dictionary->GetWordItem(U""));
    // The instance is shared static state, so it is dropped here and not left for a later test.
    WordsDictionaryConfigs::ResetInstance();
}

TEST(ExtraWordsTest, ADictionaryImportFillsOneConfigPerFirstLetter) {
    const auto json = nlohmann::json::parse(R"({"words_dictionary": [
        {"Word": "CAT", "Description": "A small animal."}, {"Word": "COW", "Description": "Gives milk."},
        {"Word": "КОТ", "Description": "Домашнее животное."}, {"Word": "", "Description": "none"},
        {"Word": "CAT", "Description": "A pet that purrs."}]})");
    const auto model = json.get<WordsDictionaryModel>();
    ASSERT_EQ(model.WordsDictionary.size(), 5u);
    EXPECT_EQ(model.WordsDictionary[1].Word, "COW");
    // Writing the model back gives the same JSON: the import itself keeps the repeated CAT and the
    // empty word, and only ToLetterConfigs sorts them out.
    EXPECT_EQ(nlohmann::json(model), json);

    const auto configs = model.ToLetterConfigs();
    // Five rows give two configs, C and К. The empty word gets none, and the later CAT row
    // replaces the description of the earlier one.
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs.at(U'C').GetWordItem(U"CAT"), "A pet that purrs.");
    EXPECT_EQ(configs.at(U'C').GetWordItem(U"COW"), "Gives milk.");
    EXPECT_EQ(configs.at(U'К').GetWordItem(U"КОТ"), "Домашнее животное.");
    EXPECT_FALSE(configs.at(U'C').GetWordItem(U"КОТ"));
    // An object where the list of words belongs must throw instead of reading as an empty
    // dictionary.
    EXPECT_THROW((void)nlohmann::json::parse(R"({"words_dictionary": {}})").get<WordsDictionaryModel>(),
                 std::exception);
}
