// The packed remote configuration defaults: one text per key, each readable as the type
// its reader expects, level thresholds naming real levels, and JSON tables in their shapes.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "puzzle/EInventoryItem.h"
#include "services/ERemoteConfigKey.h"
#include "tests/content/texts/ContentAssets.h"

using namespace Vantor;
using nlohmann::json;
using RemoteConfigs::ERemoteConfigKey;

namespace {

// The form a default's text must have to pass the first test, which looks each key up in Kinds()
// and switches on the result. Text is the fallback and accepts whatever string is stored; LevelId
// is an id such as "3_12", also checked against the level files.
enum class Kind { Text, Int, Bool, LevelId, JsonObject, JsonArray };

// How each key is read by the game (keys not listed are plain texts).
const std::map<std::string, Kind>& Kinds() {
    // A key missing from this map is treated as Text and its content goes unchecked in the type
    // test, so a new number, flag, level or table key has to be listed here to be covered.
    static const std::map<std::string, Kind> kinds = {
        {"ads_interstitial_distance_levels", Kind::Int}, {"start_coins_count", Kind::Int},
        {"coins_for_fb_login", Kind::Int}, {"coins_for_fb_like_page", Kind::Int},
        {"coins_for_splash_word", Kind::Int}, {"coins_for_solve_word", Kind::Int},
        {"coins_for_share_screen", Kind::Int}, {"finish_continue_button_delay", Kind::Int},
        {"hint_tovin_idle_delay", Kind::Int}, {"special_levels_live_coin_price", Kind::Int},
        {"special_levels_live_timeout", Kind::Int}, {"special_levels_live_max", Kind::Int},
        {"special_levels_for_unlock", Kind::Int}, {"special_levels_in_unlock_group", Kind::Int},
        {"shop_offer_disable_banner_levels_completed_number_for_show", Kind::Int},
        {"coins_for_game_ads", Kind::Int}, {"special_offer_starter_kit_interval", Kind::Int},
        {"special_offer_starter_kit_time", Kind::Int}, {"special_offer_starter_kit_min_coins", Kind::Int},
        {"hint_free_sleeping_delay", Kind::Int}, {"ads_banner_levels_count_from_startup", Kind::Int},
        {"rate_us_levels_distance", Kind::Int}, {"cognition_max_current_value", Kind::Int},
        {"ads_banner_enable", Kind::Bool}, {"leaderboard_enable", Kind::Bool}, {"leaderboard_friends", Kind::Bool},
        {"ads_banner_enable_free_game", Kind::Bool}, {"ads_interstitial_first_narrative", Kind::Bool},
        {"facebook_menu_login", Kind::Bool}, {"facebook_settings_login", Kind::Bool},
        {"facebook_settings_like", Kind::Bool},
        {"ads_double_coins_min_level", Kind::LevelId}, {"ads_interstitial_min_level", Kind::LevelId},
        {"achievements_min_level", Kind::LevelId}, {"daily_reward_min_level", Kind::LevelId},
        {"weekly_phrases_min_level", Kind::LevelId}, {"leaderboard_min_level", Kind::LevelId},
        {"ads_banner_min_level", Kind::LevelId}, {"finish_continue_button_delay_min_level", Kind::LevelId},
        {"notification_request_level", Kind::LevelId},
        {"shop_items", Kind::JsonObject}, {"campaigns", Kind::JsonObject}, {"inventory_items", Kind::JsonObject},
        {"lucky_wheel_items", Kind::JsonObject}, {"leaderboard_rewards", Kind::JsonObject},
        {"subscription_items", Kind::JsonObject},
        {"notifications_days", Kind::JsonArray}, {"daily_reward_items", Kind::JsonArray},
        {"subscription_screen_places", Kind::JsonArray}, {"subscription_screen_items", Kind::JsonArray},
    };
    return kinds;
}

const json& Defaults() {
    // Read once and shared by the tests in this file. They assert that it is an object before
    // using at(), which throws on other JSON types.
    static const json defaults = content_test::ReadJsonAsset("Configs/RemoteConfig");
    return defaults;
}

// The value is JSON inside a text and must be parsed again. With exceptions switched off, broken
// text gives a discarded value, which is neither object nor array, so the callers' shape checks
// fail instead of the parse throwing. A missing key still throws from at().
json JsonValue(const std::string& key) { return json::parse(Defaults().at(key).get<std::string>(), nullptr, false); }

// The whole text has to match, so "+5" and " 12 " pass while "1.5", "5s" and "" do not. The minus
// sign is needed for the "-1" place of the leaderboard rewards.
bool IsWholeNumber(const std::string& text) { return std::regex_match(text, std::regex(R"(\s*[+-]?\d+\s*)")); }

// A level id "<location>_<level>" of a level that exists in every language's level files.
void ExpectExistingLevel(const std::string& key, const std::string& id) {
    static const auto english = content_test::LocationLevelCounts("English");
    static const auto russian = content_test::LocationLevelCounts("Russian");
    std::smatch m;
    // A fatal failure returns from this function only, so the caller carries on. It must come
    // before the conversions below, which need the matched groups: "12_3" gives location 12 and
    // level 3, while "12" stops here.
    ASSERT_TRUE(std::regex_match(id, m, std::regex(R"((\d+)_(\d+))"))) << key << " = \"" << id << "\"";
    const int location = std::stoi(m[1]), level = std::stoi(m[2]);
    for (const auto* counts : {&english, &russian}) {
        if (counts->empty()) continue;  // that language has no level files yet
        const auto it = counts->find(location);
        ASSERT_NE(it, counts->end()) << key << ": no location " << location;
        // Levels run from 1 up to and including the location's count: with 20 levels, 1 and 20
        // pass, 0 and 21 fail.
        EXPECT_GE(level, 1) << key;
        EXPECT_LE(level, it->second) << key << ": location " << location << " has " << it->second << " levels";
    }
}

}  // namespace

TEST(RemoteConfigDefaults, EveryKeyHasATextDefaultOfItsReadersType) {
    ASSERT_TRUE(Defaults().is_object()) << "Configs/RemoteConfig is missing or not JSON";
    // A lambda, so that a fatal assertion ends the check of one key and the loop continues with
    // the rest. The order matters: at() throws on a missing key and get<std::string>() throws on a
    // number or a bare true.
    const auto check = [](const std::string& key) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Defaults().contains(key)) << "no default";
        ASSERT_TRUE(Defaults().at(key).is_string()) << "every value is stored as text";
        const std::string text = Defaults().at(key).get<std::string>();
        const auto kind = Kinds().count(key) ? Kinds().at(key) : Kind::Text;
        switch (kind) {
            case Kind::Int: EXPECT_TRUE(IsWholeNumber(text)) << text; break;
            case Kind::Bool: EXPECT_TRUE(text == "true" || text == "false") << text; break;
            case Kind::LevelId: ExpectExistingLevel(key, text); break;
            case Kind::JsonObject: EXPECT_TRUE(JsonValue(key).is_object()) << text; break;
            case Kind::JsonArray: EXPECT_TRUE(JsonValue(key).is_array()) << text; break;
            case Kind::Text: break;
        }
    };
    for (const auto& entry : EnumTable(ERemoteConfigKey{}).Entries()) check(std::string(entry.name));
    // The opposite direction: the loop above finds keys without a default, this one finds defaults
    // whose key is misspelled or not in the enum.
    for (const auto& [key, value] : Defaults().items()) {
        ERemoteConfigKey parsed{};
        EXPECT_TRUE(TryParse(key, parsed)) << key << " is no remote configuration key";
    }
}

TEST(RemoteConfigDefaults, OfflineValuesKeepEveryFeatureWorking) {
    ASSERT_TRUE(Defaults().is_object());
    const auto number = [](const std::string& key) { return std::stoi(Defaults().at(key).get<std::string>()); };
    // A zero idle delay would fire the free-hint alarm again and again.
    EXPECT_GT(number("hint_free_sleeping_delay"), 0);
    EXPECT_GT(number("hint_tovin_idle_delay"), 0);
    EXPECT_GT(number("start_coins_count"), 0);
    EXPECT_FALSE(Defaults().at("extra_words_reward_id").get<std::string>().empty());
    EXPECT_EQ(Defaults().at("locations_balance").get<std::string>(), "DEFAULT");

    const json days = JsonValue("notifications_days");
    ASSERT_TRUE(days.is_array());
    // The type is tested first because get<int>() throws on a text; with && such a day fails as an
    // expectation and the others are still checked.
    for (const auto& d : days) EXPECT_TRUE(d.is_number_integer() && d.get<int>() > 0) << d;

    // One reward id per day cell of the seven-day row.
    const json daily = JsonValue("daily_reward_items");
    ASSERT_TRUE(daily.is_array());
    EXPECT_GE(daily.size(), 7u);
    for (const auto& id : daily) EXPECT_TRUE(id.is_string() && !id.get<std::string>().empty()) << id;

    const json leaderboard = JsonValue("leaderboard_rewards");
    ASSERT_TRUE(leaderboard.is_object());
    EXPECT_TRUE(leaderboard.contains("-1")) << "places past the last bound need a reward";
    for (const auto& [place, id] : leaderboard.items()) {
        EXPECT_TRUE(IsWholeNumber(place)) << place;
        EXPECT_TRUE(id.is_string() && !id.get<std::string>().empty()) << place;
    }
}

TEST(RemoteConfigDefaults, InventoryNamesRealItemsWithPricesAndUnlockLevels) {
    ASSERT_TRUE(Defaults().is_object());
    const json inventory = JsonValue("inventory_items");
    ASSERT_TRUE(inventory.is_object() && inventory.contains("items"));
    ASSERT_FALSE(inventory["items"].empty());
    for (const auto& [name, item] : inventory["items"].items()) {
        SCOPED_TRACE(name);
        Words::EInventoryItem parsed{};
        EXPECT_TRUE(TryParse(name, parsed));
        // A missing field reads as 0 and passes, so an item may leave out its price or default
        // count; only negative numbers fail.
        EXPECT_TRUE(item.value("coins_price", 0) >= 0 && item.value("default_count", 0) >= 0);
        const std::string level = item.value("initialize_level", "");
        // The level is optional, but one that is given must exist. The item's name stands in for
        // the configuration key in the failure text.
        if (!level.empty()) {
            ExpectExistingLevel(name, level);
        }
    }
    // The loop accepts a price of 0, so this item needs its own stricter check.
    EXPECT_GT(inventory["items"]["LETTER_NEXT"].value("coins_price", 0), 0) << "the hint must be buyable";
}

TEST(RemoteConfigDefaults, LuckyWheelCanFillEveryWheel) {
    ASSERT_TRUE(Defaults().is_object());
    const json wheel = JsonValue("lucky_wheel_items");
    ASSERT_TRUE(wheel.is_object() && wheel.contains("items"));
    std::multiset<std::string> types;
    const std::set<std::string> known = {"Gold", "Energy", "Respin", "Chest", "LETTER_SELECT", "LETTERS_OF_WORDS",
                                         "WORD_SELECT"};
    for (const auto& item : wheel["items"]) {
        const std::string type = item.at("type").get<std::string>();
        types.insert(type);
        EXPECT_TRUE(known.count(type)) << type;
        // A missing probability reads as 0 and fails, and so does a fraction such as 0.5, which is
        // cut to 0 when read as an int.
        EXPECT_GT(item.value("probability", 0), 0) << type;
        ASSERT_FALSE(item.at("rewards").empty()) << type;
        for (const auto& step : item.at("rewards")) {
            const std::string text = step.get<std::string>();
            // A chest's steps are reward ids; for the other types they are amounts kept as text.
            // Here an id only has to be non-empty; RewardRowsTest looks it up in the balance
            // tables.
            if (type == "Chest") {
                EXPECT_FALSE(text.empty());
            } else {
                // IsWholeNumber guards stoi, which throws on text that is no number. "10" passes;
                // "0" and "-5" match the pattern but fail the second half.
                EXPECT_TRUE(IsWholeNumber(text) && std::stoi(text) > 0) << type << " step " << text;
            }
        }
    }
    // Gold sectors need a gold item; spare sectors become Respin, which needs an item to be drawn.
    EXPECT_TRUE(types.count("Gold"));
    EXPECT_TRUE(types.count("Respin"));
}

TEST(RemoteConfigDefaults, SubscriptionPlacementsNameTheirScreens) {
    ASSERT_TRUE(Defaults().is_object());
    const json places = JsonValue("subscription_screen_places");
    const json screens = JsonValue("subscription_screen_items");
    ASSERT_TRUE(places.is_array() && screens.is_array());
    std::set<std::string> screenIds;
    for (const auto& screen : screens) {
        screenIds.insert(screen.at("id").get<std::string>());
        EXPECT_FALSE(screen.at("items").empty());
    }
    for (const auto& place : places) {
        EXPECT_TRUE(screenIds.count(place.at("screen_item_id").get<std::string>())) << place.dump();
        const std::string kind = place.at("place").get<std::string>();
        // Only for this kind is param read as a level id; other kinds are checked for their screen
        // alone. The placement's own id labels the failure.
        if (kind == "LEVEL_COMPLETE") {
            ExpectExistingLevel(place.at("id").get<std::string>(), place.at("param").get<std::string>());
        }
    }
}
