// Clearing the saved data: what is kept, all in one commit, a failed commit, and a language change.
#include <gtest/gtest.h>

#include "FoundationWorld.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerDataManager.h"

using namespace Vantor;
using engine::PlayerPrefs;
using engine::PrefsMap;

namespace {

// What a player's store may hold, and whether a clearing that keeps the main keys keeps it.
const std::vector<std::tuple<std::string, engine::PrefValue, bool>>& Entries() {
    // Near misses are listed on purpose: "ru_coins" and "_coins_by_location3" contain the kept key
    // "_coins" yet are dropped, so matching a main key by substring or by bare prefix would fail.
    // Keys with a postfix are judged by that postfix: "_dynamicLinkpromo-1" stays, while one with
    // spaces and a semicolon, or one of 65 characters, goes.
    static const std::vector<std::tuple<std::string, engine::PrefValue, bool>> entries = {
        {"_coins", 120, true},
        {"_locale", 2, true},
        {"_settings_sound", 0, true},
        {"_settings_vibration", 1, true},
        {"_no_ads", 1, true},
        {"_time_in_app", 345.5f, true},
        {"_install_time", std::string("20240501101010000"), true},
        {"_inventory_items", std::string("{\"11\":3}"), true},
        {"_set_default_inventory_itemLETTER_NEXT", 1, true},
        {"_set_default_inventory_itemWORD_RANDOM", 0, true},
        {"_hint_use_numberWORD_NEXT", 4, true},
        {"_leaderboard_claim_reward12", 1, true},
        {"_dynamicLinkpromo-1", 1, true},
        {"_dynamicLinkpromo 1; x", 1, false},
        {"_dynamicLink" + std::string(65, 'x'), 1, false},
        {"_daily7_active", 1, true},
        {"_daily7_open_chests", 3, true},
        {"_daily7_next_open_time", std::string("20240516000000000"), true},
        {"store_active_subscriptions", std::string("[\"subscription_weekly_1\"]"), true},
        {"store_bought_subscription", 1, true},
        {"store_granted_transactions", std::string("[\"t-1\"]"), true},
        {"en_locations1", std::string("{\"state\":2}"), false},
        {"en_current_level", std::string("1_3"), false},
        {"en_extra_words_find", std::string("CAT"), false},
        {"ru_coins", 5, false},
        {"_ETutorialStepFirstHint", 1, false},
        {"_tovin_has_time", 30, false},
        {"_coins_by_location3", 7, false},
        {"_daily_tasks", std::string("[]"), false},
        {"ForceDailyReward", 1, false},
    };
    return entries;
}

class DataClearingTest : public ::testing::Test {
protected:
    // The world member is built before SetUp runs, so the store already exists when the whole
    // table replaces its contents.
    void SetUp() override {
        PrefsMap all;
        for (const auto& [key, value, kept] : Entries()) all[key] = value;
        PlayerPrefs::ReplaceAll(all);
    }

    Testing::FoundationWorld world;
};

}  // namespace

TEST_F(DataClearingTest, KeepsMainKeysTheirPostfixedEntriesAndOneTimeMarkersInOneCommit) {
    // Set to a nonzero value so that the reset of this static counter, which lives outside the
    // saved entries, can be seen below.
    PlayerDataManager::CompletedLevels = 3;
    // Read after SetUp has filled the store, so that only the commits made by the clearing are
    // counted.
    const int commitsBefore = world.Prefs().CommitCount();
    PlayerDataManager::ClearData();

    PrefsMap expected;
    for (const auto& [key, value, kept] : Entries())
        if (kept) expected[key] = value;
    // Whole maps are compared, which catches a key wrongly left behind as well as one wrongly
    // removed, both in the committed store and in the live entries.
    EXPECT_EQ(world.Prefs().Committed(), expected);
    EXPECT_EQ(PlayerPrefs::Entries(), expected);
    EXPECT_EQ(world.Prefs().CommitCount(), commitsBefore + 1);
    EXPECT_EQ(PlayerDataManager::CompletedLevels, 0);
}

TEST_F(DataClearingTest, AFailedCommitLosesNothing) {
    const PrefsMap before = world.Prefs().Committed();
    // Commits fail only while the clearing runs; the switch goes back before the results are read.
    world.Prefs().SetFailing(true);
    PlayerDataManager::ClearData();
    world.Prefs().SetFailing(false);
    EXPECT_EQ(world.Prefs().Committed(), before);
    EXPECT_EQ(PlayerPrefs::GetInt("_coins"), 120);
    // This key is one a successful clearing drops, so its presence shows that the live entries
    // were kept too. "_coins" alone would not show it, being kept either way.
    EXPECT_EQ(PlayerPrefs::GetString("en_current_level"), "1_3");
}

TEST_F(DataClearingTest, ALanguageChangeKeepsTheOneTimeGrantsAndSavesTheNewLanguage) {
    // Forced, so that the test starts from English whatever was chosen before.
    LocalizationManager::SetLanguage(ELanguage::English, true, false);
    // The last argument asks for the clearing. "_locale" is among the kept keys with the value 2,
    // so the new language's 1 has to win over the kept value.
    LocalizationManager::SetLanguage(ELanguage::Russian, false, true);
    EXPECT_EQ(PlayerPrefs::GetInt("_locale"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("_coins"), 120);
    EXPECT_EQ(PlayerPrefs::GetInt("_set_default_inventory_itemLETTER_NEXT"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("_leaderboard_claim_reward12"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("en_current_level"));
    EXPECT_FALSE(PlayerPrefs::HasKey("_ETutorialStepFirstHint"));
    EXPECT_EQ(LocalizationManager::CurrentLanguageCodeString(), "ru");
}
