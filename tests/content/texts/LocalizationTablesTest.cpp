// The packed text tables: every key the game asks for is translated in both languages,
// and the two languages agree on the parameters the game fills in.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "foundation/ELocalizationItem.h"
#include "puzzle/EMessageType.h"
#include "tests/content/texts/ContentAssets.h"

using namespace Vantor;

namespace {

// One text table as the game packs it: {"name", "code", "terms": {full key: text}}.
struct Language {
    // Loads the two text tables once, keeps them for the whole run and checks them against the
    // keys and parameters that the game uses. Keys come from three sources: enum entries, name
    // lists joined with a prefix, and the location indexes found in the level files.
    // ExpectTranslated looks a key up in both languages, while Placeholders extracts the
    // parameters in braces so that texts can be compared without regard to their wording. A table
    // that failed to load is a null pointer, so tests have to assert the tables before they use
    // them.
    std::string name;
    std::string code;
    // A term that is not a string in the file is stored as an empty text, so its key still exists.
    std::map<std::string, std::string> terms;
};

// Returns nothing when the file is missing, is not valid JSON or has no terms object. A missing
// name or code does not fail here but becomes an empty string.
std::optional<Language> ReadTable(const std::string& name) {
    const auto root = content_test::ReadJsonAsset("Localization/" + name);
    if (!root.is_object() || !root.contains("terms") || !root["terms"].is_object()) return std::nullopt;
    Language language{root.value("name", ""), root.value("code", ""), {}};
    // Replacing a non-string value by an empty text lets the translation check report it by key
    // instead of throwing during the load.
    for (const auto& [key, text] : root["terms"].items())
        language.terms[key] = text.is_string() ? text.get<std::string>() : std::string();
    return language;
}

// The pointers refer to the optionals in the same object. The tables must therefore be declared
// before them, as members are initialised in that order, and a copy would still point into the
// original.
struct Tables {
    std::optional<Language> englishTable = ReadTable("English");
    std::optional<Language> russianTable = ReadTable("Russian");
    const Language* english = englishTable ? &*englishTable : nullptr;
    const Language* russian = russianTable ? &*russianTable : nullptr;
};

const Tables& TheTables() {
    // Built on first use and shared by all tests, so the files are read once per run. It is handed
    // out by reference, which keeps the inner pointers valid.
    static const Tables tables;
    return tables;
}

std::vector<const Language*> BothLanguages() {
    // An entry is null if its table did not load, and the loops over this list dereference it
    // directly.
    return {TheTables().english, TheTables().russian};
}

// Every key must have a non-empty text in both languages.
void ExpectTranslated(const std::string& key) {
    for (const auto* language : BothLanguages()) {
        const auto it = language->terms.find(key);
        if (it == language->terms.end()) {
            // Records the failure and goes on, so a key lacking in both languages is reported for
            // both.
            ADD_FAILURE() << language->name << " lacks \"" << key << "\"";
            continue;
        }
        // A text made only of spaces, tabs or line breaks counts as empty.
        EXPECT_NE(it->second.find_first_not_of(" \t\n"), std::string::npos)
            << language->name << " has an empty text for \"" << key << "\"";
    }
}

// Returns a multiset so that repeats count: "{COUNT} of {COUNT}" gives two entries. Only letters,
// digits and underscores between the braces match, so "{0}" is found and "{}" is not.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[A-Za-z0-9_]+\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

std::string Text(const Language* language, const std::string& key) {
    const auto it = language->terms.find(key);
    // A missing key gives an empty text, which holds no placeholder, so the parameter check fails
    // for it without a separate lookup.
    return it == language->terms.end() ? std::string() : it->second;
}

}  // namespace

TEST(LocalizationTables, BothTablesLoadWithTheirNamesAndStableCodes) {
    ASSERT_NE(TheTables().english, nullptr);
    ASSERT_NE(TheTables().russian, nullptr);
    EXPECT_EQ(TheTables().english->name, "English");
    EXPECT_EQ(TheTables().russian->name, "Russian");
    // The codes prefix per-language saved keys, so they must never change.
    EXPECT_EQ(TheTables().english->code, "en");
    EXPECT_EQ(TheTables().russian->code, "ru");
}

TEST(LocalizationTables, EveryFixedTextKeyIsTranslated) {
    ASSERT_NE(TheTables().english, nullptr);
    ASSERT_NE(TheTables().russian, nullptr);
    // The entry names are themselves the keys, so a new enum entry is covered without a change
    // here.
    for (const auto& entry : EnumTable(ELocalizationItem{}).Entries()) ExpectTranslated(std::string(entry.name));
}

TEST(LocalizationTables, EveryKeyBuiltFromTextIsTranslated) {
    ASSERT_NE(TheTables().english, nullptr);
    ASSERT_NE(TheTables().russian, nullptr);
    // A group of keys that share a pattern. A key is prefix, name and suffix joined as they stand,
    // so "Game_ComboWord_" and "3" give "Game_ComboWord_3", and a separator has to be part of the
    // prefix.
    struct Family {
        std::string prefix;
        std::vector<std::string> names;
        std::string suffix;
    };
    const std::vector<Family> families = {
        // Narrative texts in the Narrative group, as the narrative controller asks for them.
        {"Narrative/",
         {"Narrative_Notification_Request", "Narrative_SpecialLevel_LeftFromGame", "Narrative_Ads_FirstInterstitial",
          "Narrative_Game_NewLocations", "Narrative_Tutorial_Tovin_First",
          "Narrative_Tutorial_Weekly_Phrase_First_Letter", "Narrative_Tutorial_Weekly_Phrase_First_Phrase",
          "Narrative_Tutor_TextFirstHint", "Narrative_Tutor_FirstShuffle", "Narrative_Tutor_FirstExtraWord"},
         ""},
        {"Narrative_Name_", {"Traveler"}, ""},
        {"AnimalName_", {"NONE", "PANDA", "GIRAFFE", "FISH", "ELEPHANT", "CAT", "MONKEY", "LION"}, ""},
        // The finish screen asks for 1 below a streak of 2; the combo label for 2 to 5.
        {"Game_ComboWord_", {"1", "2", "3", "4", "5"}, ""},
        {"LuckyWheel_Item_",
         {"Gold", "Energy", "Respin", "Chest", "LETTER_SELECT", "LETTERS_OF_WORDS", "WORD_SELECT"},
         ""},
        {"Tasks/",
         {"n_levels_no_mistake", "finish_n_levels", "finish_n_locations", "collect_n_words",
          "fill_extra_word_chest", "collect_n_extra_words", "use_n_boosts", "use_n_random_hint", "use_n_airplane",
          "use_n_target_hint", "spin_n_wheels", "collect_n_2_combo", "collect_n_3_combo", "collect_n_4_combo",
          "collect_n_easy_combo", "collect_n_x2_combo", "buy_coins", "buy_n_coins", "spend_n_coins",
          "complete_n_all_daily", "open_game_in_n_days"},
         ""},
    };
    // Each product needs two texts: gold_1 stands for "IAP/gold_1_Title" and "IAP/gold_1_Price".
    const std::vector<std::string> products = {
        "gold_1", "gold_2", "gold_3", "gold_4", "gold_5", "gold_6", "gold_10", "gold_25", "gold_60",
        "noads", "offer_0", "offer_1", "offer_1_5d", "special_offer_1", "special_offer_starter_kit",
        "boost_pack_1", "boost_pack_2", "boost_pack_3", "boost_pack_4", "boost_pack_5", "boost_pack_6",
        "boost_pack_7", "special_life_3", "subscription_weekly_1", "subscription_monthly_1", "subscription_yearly_1"};
    for (const auto& family : families)
        for (const auto& name : family.names) ExpectTranslated(family.prefix + name + family.suffix);
    for (const auto& product : products) {
        ExpectTranslated("IAP/" + product + "_Title");
        ExpectTranslated("IAP/" + product + "_Price");
    }
    // The entry name follows "MessageText" directly, with no separator.
    for (const auto& entry : EnumTable(Words::EMessageType{}).Entries())
        ExpectTranslated("MessageText" + std::string(entry.name));
}

TEST(LocalizationTables, EveryLocationOfTheLevelFilesHasAName) {
    ASSERT_NE(TheTables().english, nullptr);
    // Indexes are gathered per language, but the name is required in both tables even if only one
    // language has that location. Index 4 asks for "NameLocation_4".
    for (const char* language : {"English", "Russian"})
        for (const auto& [index, levels] : content_test::LocationLevelCounts(language))
            ExpectTranslated("NameLocation_" + std::to_string(index));
}

TEST(LocalizationTables, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    const auto* english = TheTables().english;
    const auto* russian = TheTables().russian;
    ASSERT_NE(english, nullptr);
    ASSERT_NE(russian, nullptr);
    for (const auto& [key, text] : english->terms) {
        // Ends the test at the first missing key, because the at() in the next line would throw.
        ASSERT_TRUE(russian->terms.count(key)) << "Russian lacks \"" << key << "\"";
        // Word order differs between languages, so the order of the placeholders is free, but
        // their names and how often they occur must agree.
        EXPECT_EQ(Placeholders(text), Placeholders(russian->terms.at(key))) << key;
    }
    // The first loop cannot see keys that only Russian has. Shared keys already had their
    // placeholders compared, so presence is enough here.
    for (const auto& [key, text] : russian->terms) EXPECT_TRUE(english->terms.count(key)) << "English lacks " << key;
}

TEST(LocalizationTables, TextsCarryTheParametersTheGameFills) {
    ASSERT_NE(TheTables().english, nullptr);
    const struct {
        std::string key;
        std::string placeholder;
    } cases[] = {
        {"Game_Words_Error_LettersCount", "{COUNT}"},
        {"Message_Booster_Locked", "{COUNT}"},
        {"LevelFailed_SpecialFood_Description", "{ANIMAL}"},
        {"SharingScreenWithCoinsDescription", "{0}"},
        {"Notification_HintWord_Body", "{0}"},
        {"LevelButtonTitle", "{VALUE}"},
        {"Tasks/finish_n_levels", "{COUNT}"},
        {"IAP/subscription_monthly_1_Price", "{PRICE}"},
        {"IAP/gold_1_Price", "{PRICE}"},
    };
    // These keys need the placeholder exactly once, in both languages, while the loop over whole
    // groups further down is content with at least one.
    for (const auto& c : cases)
        for (const auto* language : BothLanguages())
            EXPECT_EQ(Placeholders(Text(language, c.key)).count(c.placeholder), 1u)
                << language->name << " \"" << c.key << "\" must hold " << c.placeholder << " once";
    // Every task name shows its target, every price text the store's price.
    for (const auto* language : BothLanguages()) {
        for (const auto& [key, text] : language->terms) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (key.rfind("Tasks/", 0) == 0) {
                EXPECT_TRUE(Placeholders(text).count("{COUNT}")) << key;
            }
            // The length check comes first because size() - 6 would wrap around on a shorter key.
            // "IAP/gold_1_Price" has 16 characters, so the six from position 10 on are compared
            // and match. Titles end differently and are skipped.
            if (key.rfind("IAP/", 0) == 0 && key.size() > 6 && key.compare(key.size() - 6, 6, "_Price") == 0) {
                EXPECT_TRUE(Placeholders(text).count("{PRICE}")) << key;
            }
        }
    }
}

TEST(LocalizationTables, NarrativePagesAreNeverBlank) {
    ASSERT_NE(TheTables().english, nullptr);
    // The narrative screen splits at "|"; a blank page would show an empty bubble.
    for (const auto* language : BothLanguages()) {
        for (const auto& [key, text] : language->terms) {
            // A text without a separator is a single page and is passed over here.
            if (text.find('|') == std::string::npos) continue;
            size_t start = 0;
            while (true) {
                const size_t end = text.find('|', start);
                // For "a|b" the first round takes "a" and the second, finding no further bar,
                // takes the rest, "b".
                const std::string page = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
                EXPECT_NE(page.find_first_not_of(" \t\n"), std::string::npos)
                    << language->name << " \"" << key << "\" has a blank page";
                if (end == std::string::npos) break;
                // A bar at the very end puts start at the length of the text. That is still a
                // valid position for substr and yields an empty page, so a trailing bar is
                // reported as a blank page.
                start = end + 1;
            }
        }
    }
}
