// The saved-data keys: building them, per-language reads, encodings, change events and autosave,
// and restricted postfixes.
#include <gtest/gtest.h>

#include <algorithm>

#include "FoundationWorld.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"

using namespace Vantor;
using engine::PlayerPrefs;
using K = EPlayerPrefsKey;

namespace {
// Values are written through PlayerPrefsManager and read back from the raw store by their literal
// key, or the other way round, so both the key format and the encoding are pinned to what saved
// data holds. Two levels of storage matter: PlayerPrefs shows pending writes at once, while
// Committed() shows just what has been saved. Language is global state that changes the keys, so
// tests using per-language entries set it first.
class PlayerPrefsManagerTest : public ::testing::Test {
protected:
    Testing::FoundationWorld world;
};
}  // namespace

TEST_F(PlayerPrefsManagerTest, BuildsStoredKeys) {
    LocalizationManager::SetLanguage(ELanguage::English, true, false);
    // A key is the language code or nothing, then an underscore, the enum name and the postfix:
    // "en" + "_" + "locations" + "3". The underscore stays when there is no language part.
    const std::vector<std::tuple<K, bool, std::string, std::string>> cases = {
        {K::coins, false, "", "_coins"},
        {K::coins, true, "", "en_coins"},
        {K::ETutorialStep, false, "FirstHint", "_ETutorialStepFirstHint"},
        {K::locations, true, "3", "en_locations3"},
        {K::special_offer_starter_kit_bought, false, "", "_special_offer_starter_kit_bought"}};
    for (const auto& [key, perLanguage, postfix, stored] : cases)
        EXPECT_EQ(PlayerPrefsManager::GetKey(key, perLanguage, postfix), stored);
    // The language is looked up at each call: the same arguments that gave "en_locations3" now
    // give "ru_locations3".
    LocalizationManager::SetLanguage(ELanguage::Russian, false, false);
    EXPECT_EQ(PlayerPrefsManager::GetKey(K::locations, true, "3"), "ru_locations3");
}

TEST_F(PlayerPrefsManagerTest, PerLanguageReadMovesAGlobalEntryOnce) {
    LocalizationManager::SetLanguage(ELanguage::English, true, false);
    PlayerPrefs::SetString("_last_saved_level", "2_5");
    // The language entry does not exist yet, so the read falls back to the global one, stores it
    // under the language key and deletes the original. A read can therefore write.
    EXPECT_EQ(PlayerPrefsManager::GetString(K::last_saved_level, "", true), "2_5");
    EXPECT_FALSE(PlayerPrefs::HasKey("_last_saved_level"));
    EXPECT_EQ(PlayerPrefs::GetString("en_last_saved_level"), "2_5");
    EXPECT_EQ(world.Prefs().Committed().count("en_last_saved_level"), 1u);  // saved, not only pending

    // With both entries the language entry wins and the global one stays.
    PlayerPrefs::SetString("_last_saved_level", "9_9");
    EXPECT_EQ(PlayerPrefsManager::GetString(K::last_saved_level, "", true), "2_5");
    EXPECT_TRUE(PlayerPrefs::HasKey("_last_saved_level"));
}

TEST_F(PlayerPrefsManagerTest, EncodesBoolsDatesAndCounters) {
    EXPECT_TRUE(PlayerPrefsManager::GetBool(K::settings_sound, true));
    // An int other than 0 and 1 reads as false. The default true is not used, because the key
    // exists.
    PlayerPrefs::SetInt("_settings_sound", 2);
    EXPECT_FALSE(PlayerPrefsManager::GetBool(K::settings_sound, true));
    PlayerPrefsManager::SetBool(K::settings_music, false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("_settings_music", -1), 0);
    EXPECT_EQ(world.Prefs().Committed().count("_settings_music"), 1u);

    const engine::DateTime when(2024, 2, 29, 23, 59, 58, 123);
    PlayerPrefsManager::SetDateTime(K::install_time, when);
    // Seventeen digits: year, month, day, hour, minute, second and three for milliseconds. The
    // leap day near midnight would show a mistake in any calendar part.
    EXPECT_EQ(PlayerPrefs::GetString("_install_time"), "20240229235958123");
    EXPECT_EQ(PlayerPrefsManager::GetDateTime(K::install_time).Ticks(), when.Ticks());
    const engine::DateTime fallback(2000, 1, 1);
    // Too short, empty, and of the right length with a letter at the end: each gives the caller's
    // fallback, not a partly read date.
    for (const std::string text : {"2024", "", "2024022923595812x"}) {
        PlayerPrefs::SetString("_tovin_die_time", text);
        EXPECT_EQ(PlayerPrefsManager::GetDateTime(K::tovin_die_time, fallback).Ticks(), fallback.Ticks()) << text;
    }

    // A missing counter starts from 0 and the new total is returned, so 0 + 3 = 3 and then 3 + 2 =
    // 5.
    EXPECT_EQ(PlayerPrefsManager::IncInt(K::hint_use_number, "LETTER_NEXT", 3, false, true), 3);
    EXPECT_EQ(PlayerPrefsManager::IncInt(K::hint_use_number, "LETTER_NEXT", 2, false, true), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("_hint_use_numberLETTER_NEXT"), 5);
}

TEST_F(PlayerPrefsManagerTest, WritesRaiseTheChangeEventAndAutosaveFlushes) {
    std::vector<K> changed;
    const auto token = PlayerPrefsManager::onChangeValue.Add(
        engine::Event<K>::Function([&](K key) { changed.push_back(key); }));
    // The last argument is the autosave flag. With false the 7 stays pending; with true the 8
    // below is committed at once.
    PlayerPrefsManager::SetInt(K::coins, 7, false, false);
    EXPECT_EQ(world.Prefs().Committed().count("_coins"), 0u);
    PlayerPrefsManager::SetInt(K::coins, 8, false, true);
    EXPECT_EQ(std::get<int>(world.Prefs().Committed().at("_coins")), 8);
    // Both writes raise the event, whether or not they were saved.
    EXPECT_EQ(changed, (std::vector<K>{K::coins, K::coins}));
    // The event is static and the listener holds a reference to a local vector, so it must be
    // removed before the test ends.
    PlayerPrefsManager::onChangeValue.Remove(token);
    PlayerPrefsManager::DeleteKey(K::coins);
    EXPECT_FALSE(PlayerPrefsManager::HasKey(K::coins));
}

TEST_F(PlayerPrefsManagerTest, PostfixesFromOutsideAreRestricted) {
    // Letters, digits, underscore and hyphen pass, up to 64 characters; 65 is refused. Spaces,
    // quotes, slashes and non-Latin letters are refused as a whole, not stripped.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"promo_2024-spring", true}, {"A", true}, {std::string(64, 'x'), true}, {std::string(65, 'x'), false},
        {"a b", false}, {"x'; DROP TABLE prefs; --", false}, {"../../etc", false}, {"ключ", false}};
    std::vector<std::string> expectedKeys;
    for (const auto& [postfix, safe] : cases) {
        if (safe) expectedKeys.push_back("_dynamicLink" + postfix);
        EXPECT_EQ(PlayerPrefsManager::IsSafePostfix(postfix), safe) << postfix;
        // Writing with a refused postfix stores nothing, so HasKey then gives false and GetBool
        // falls back to its default, which is false here.
        PlayerPrefsManager::SetBool(K::dynamicLink, postfix, true, false, true);
        EXPECT_EQ(PlayerPrefsManager::HasKey(K::dynamicLink, postfix, false), safe) << postfix;
        EXPECT_EQ(PlayerPrefsManager::GetBool(K::dynamicLink, postfix, false, false), safe) << postfix;
    }
    // The comparison below depends on order, so the expected keys are put in byte order, where "A"
    // comes before "promo".
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(PlayerPrefs::Keys(), expectedKeys);  // nothing else reached the store
}
