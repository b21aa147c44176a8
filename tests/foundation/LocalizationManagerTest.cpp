// Localization: the first language, saving and switching, key lookups and fallbacks, languages
// without texts, and every fixed key translated.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "FoundationWorld.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/LocalizationManager.h"
#include "foundation/LocalizationPackage.h"
#include "TestPaths.h"

using namespace Vantor;
using engine::PlayerPrefs;
using engine::SystemLanguage;

namespace {
class LocalizationManagerTest : public ::testing::Test {
protected:
    Testing::FoundationWorld world;
};
}  // namespace

// The device language only matters while no known choice is saved; both sources are set before the
// first read of the current language.
TEST_F(LocalizationManagerTest, FirstLanguageComesFromTheDeviceThenAKnownSavedChoice) {
    struct Case {
        SystemLanguage device;
        std::optional<int> savedLocale;
        ELanguage expected;
    };
    // Saved 1 means Russian and 2 means English, and either wins over the device. The values 7, 0
    // and -3 name no language, so the device decides: a Russian device with 7 saved gives Russian,
    // a German one with 0 gives English. Ukrainian and Belarusian devices get Russian, the German
    // one English.
    const std::vector<Case> cases = {
        {SystemLanguage::Ukrainian, std::nullopt, ELanguage::Russian},
        {SystemLanguage::Belarusian, std::nullopt, ELanguage::Russian},
        {SystemLanguage::Russian, std::nullopt, ELanguage::Russian},
        {SystemLanguage::German, std::nullopt, ELanguage::English},
        {SystemLanguage::English, 1, ELanguage::Russian},
        {SystemLanguage::Russian, 2, ELanguage::English},
        {SystemLanguage::Russian, 7, ELanguage::Russian},
        {SystemLanguage::German, 0, ELanguage::English},
        {SystemLanguage::English, -3, ELanguage::English},
    };
    for (const auto& c : cases) {
        // Drops the language already chosen, since the manager is static and would otherwise keep
        // the previous case's answer.
        LocalizationManager::ResetForTests();
        // Clears the previous case's "_locale", so that the rows without a saved value really have
        // none.
        PlayerPrefs::DeleteAll();
        if (c.savedLocale) PlayerPrefs::SetInt("_locale", *c.savedLocale);
        engine::Application::SetSystemLanguage(c.device);
        // This read makes the choice, so the saved value and the device language must both be in
        // place by now.
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.expected)
            << engine::ToString(c.device) << " " << c.savedLocale.value_or(-99);
    }
}

TEST_F(LocalizationManagerTest, InitializeSavesTheLanguageAndSwitchesTheTexts) {
    // Replaces the English device set by the world, and has to come before Initialize, which reads
    // it.
    engine::Application::SetSystemLanguage(SystemLanguage::Ukrainian);
    LocalizationManager::Initialize();
    // The language was only derived from the device, yet it is saved, so later starts find it as a
    // saved choice.
    EXPECT_EQ(PlayerPrefs::GetInt("_locale"), 1);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCodeString(), "ru");
    EXPECT_EQ(LocalizationManager::CurrentLanguageString(), "Russian");
    EXPECT_EQ(LocalizationManager::GetLocalization(ELocalizationItem::Continue), "Продолжить");

    // Switching goes from the current language to the other one, here from Russian to English, and
    // saves the result.
    LocalizationManager::SwitchLanguage(false);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), ELanguage::English);
    EXPECT_EQ(PlayerPrefs::GetInt("_locale"), 2);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCodeString(), "en");
}

TEST_F(LocalizationManagerTest, SettingTheSameLanguageDoesNothingUnlessForced) {
    LocalizationManager::SetLanguage(ELanguage::English, true, false);
    // With the key gone, a later write of it can be noticed. The unforced call leaves it absent,
    // and the forced one writes 2 again although the language is the same.
    PlayerPrefs::DeleteKey("_locale");
    LocalizationManager::SetLanguage(ELanguage::English, false, false);
    EXPECT_FALSE(PlayerPrefs::HasKey("_locale"));
    LocalizationManager::SetLanguage(ELanguage::English, true, false);
    EXPECT_EQ(PlayerPrefs::GetInt("_locale"), 2);
}

TEST_F(LocalizationManagerTest, LookupPrefixesGroupsAndFallsBackToTheBareKey) {
    LocalizationManager::SetLanguage(ELanguage::English, true, false);
    // The first two rows use one key: it has a text in the Narrative group and none in Default, so
    // the group takes part in the lookup. Where no text is found the key comes back as it was
    // passed, without a group prefix.
    const std::vector<std::tuple<std::string, ELocalizationGroup, std::string>> cases = {
        {"Narrative_Tutor_FirstShuffle", ELocalizationGroup::Narrative, "Shuffle the letters!"},
        {"Narrative_Tutor_FirstShuffle", ELocalizationGroup::Default, "Narrative_Tutor_FirstShuffle"},
        {"Missing_Key", ELocalizationGroup::Narrative, "Missing_Key"},
        {"gold_1_Title", ELocalizationGroup::IAP, "gold_1_Title"},
        {"Empty", ELocalizationGroup::Default, "Empty"},
        {"Continue", ELocalizationGroup::Default, "Continue"}};
    for (const auto& [key, group, text] : cases) EXPECT_EQ(LocalizationManager::GetLocalization(key, group), text) << key;
}

TEST_F(LocalizationManagerTest, ALanguageWithoutTextsChangesTheChoiceButNotTheTexts) {
    // English has to be active before the package is emptied, because the test is about what stays
    // in use when the next language has no texts.
    LocalizationManager::SetLanguage(ELanguage::English, true, false);
    // The package is a shared instance; after this it holds only the one English table added
    // below.
    LocalizationPackage::Instance().Clear();
    ASSERT_TRUE(LocalizationPackage::Instance().AddLanguageFromJson(
        R"({"name":"English","code":"en","terms":{"Continue":"Go on"}})", "test"));
    LocalizationManager::SetLanguage(ELanguage::Russian, false, false);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), ELanguage::Russian);
    // The choice is saved as Russian even though no Russian texts were found.
    EXPECT_EQ(PlayerPrefs::GetInt("_locale"), 1);
    // This name comes from the texts in use, not from the choice, so it differs from
    // CurrentLanguage here.
    EXPECT_EQ(LocalizationManager::CurrentLanguageString(), "English");
    EXPECT_EQ(LocalizationManager::GetLocalization(ELocalizationItem::Continue), "Go on");
    // Malformed JSON is reported by the return value, not by an exception.
    EXPECT_FALSE(LocalizationPackage::Instance().AddLanguageFromJson("{ not json", "broken"));
}

// The packed texts hold every fixed text key in both languages.
TEST(LocalizationTables, EveryFixedKeyIsTranslatedInBothLanguages) {
    for (const std::string language : {"English", "Russian"}) {
        // Reads the game's own assets from disk, not the test fixtures, and so needs no world.
        const std::string path = std::string(PELLOW_ASSETS_DIR) + "/Resources/Localization/" + language + ".json";
        std::ifstream file(path);
        ASSERT_TRUE(file.good()) << "missing " << path;
        const auto table = nlohmann::json::parse(file);
        const auto& terms = table.at("terms");
        // The keys come from the enum's own table, so a newly added item is checked without any
        // change here, and it fails until both languages have it.
        for (const auto& entry : EnumTable(ELocalizationItem{}).Entries()) {
            const std::string key(entry.name);
            // Stops the test on a missing key, since the `at` on the next line would throw for it.
            ASSERT_TRUE(terms.contains(key)) << language << " lacks " << key;
            EXPECT_FALSE(terms.at(key).get<std::string>().empty()) << language << " has an empty " << key;
        }
    }
}
