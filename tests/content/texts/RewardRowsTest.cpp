// Every reward the packed content names exists in the balance tables: a pool named by a config,
// a level file or a remote default has an active row to draw, and a row named by its uid exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "gameplay/popups/UIExtraWordsProgressController.h"
#include "tests/content/texts/ContentAssets.h"

using nlohmann::json;

namespace {

// Two indexes over one rewards table: byUid holds the rows one by one, active or not, while
// activeByPool counts rows under their shared "id". A pool with no usable row has no entry there
// at all.
struct Rows {
    std::map<std::string, json> byUid;
    std::map<std::string, int> activeByPool;  // active rows that grant something
};

// A row grants something when one of its item counts is above 0.
bool GrantsSomething(const json& row) {
    // Everything outside these fields is taken as an item count, so a new descriptive field
    // holding a positive integer has to be added here or it would pass as a granted item.
    static const std::set<std::string> fields = {"uid", "id", "active", "style"};
    for (const auto& [key, value] : row.items())
        if (!fields.count(key) && value.is_number_integer() && value.get<int>() > 0) return true;
    return false;
}

const Rows& Balance() {
    static const Rows rows = [] {
        Rows r;
        const json tables = content_test::ReadJsonAsset("Configs/BalanceConfigs");
        // Empty maps stand for an unusable file; the first test asserts on them with its own
        // message.
        if (!tables.is_object()) return r;
        for (const auto& row : tables.value("Rewards", json::array())) {
            r.byUid[row.value("uid", "")] = row;
            if (row.value("active", false) && GrantsSomething(row)) ++r.activeByPool[row.value("id", "")];
        }
        return r;
    }();
    return rows;
}

// Every "reward_id" value anywhere in the JSON, with where it was met.
void CollectRewardIds(const json& value, const std::string& where, std::map<std::string, std::string>& ids) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            // emplace keeps the first place an id was met. A reward_id that is empty or not a text
            // falls to the recursion, which adds nothing for a plain value; the same holds for the
            // discarded value of an unreadable file.
            if (key == "reward_id" && item.is_string() && !item.get<std::string>().empty())
                ids.emplace(item.get<std::string>(), where);
            else
                CollectRewardIds(item, where, ids);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) CollectRewardIds(item, where, ids);
    }
}

json RemoteJson(const json& defaults, const std::string& key) {
    return json::parse(defaults.at(key).get<std::string>(), nullptr, false);
}

}  // namespace

TEST(RewardRowsTest, EveryRewardPoolNamedByThePackedContentHasAnActiveRow) {
    ASSERT_FALSE(Balance().byUid.empty()) << "Configs/BalanceConfigs is missing or has no rewards";
    std::map<std::string, std::string> pools;  // pool -> where it is named
    namespace fs = std::filesystem;
    for (const char* folder : {"Configs", "Locations"})
        for (const auto& entry : fs::recursive_directory_iterator(content_test::ResourcesDir() / folder)) {
            if (entry.path().extension() != ".json") continue;
            const json file = json::parse(content_test::ReadText(entry.path()), nullptr, false);
            CollectRewardIds(file, fs::relative(entry.path(), content_test::ResourcesDir()).string(), pools);
        }

    const json remote = content_test::ReadJsonAsset("Configs/RemoteConfig");
    ASSERT_TRUE(remote.is_object());
    // The remote values name pools under keys other than "reward_id" or inside JSON kept as text,
    // so the walk above cannot find them and they are added one key at a time.
    pools.emplace(remote.at("extra_words_reward_id").get<std::string>(), "remote extra_words_reward_id");
    const json daily = RemoteJson(remote, "daily_reward_items");
    for (const auto& id : daily) pools.emplace(id.get<std::string>(), "remote daily_reward_items");
    const json leaderboard = RemoteJson(remote, "leaderboard_rewards");
    for (const auto& [place, id] : leaderboard.items())
        pools.emplace(id.get<std::string>(), "remote leaderboard_rewards " + place);
    const json wheel = RemoteJson(remote, "lucky_wheel_items");
    // Only chests name pools; the steps of the other types are amounts.
    for (const auto& item : wheel.at("items"))
        if (item.at("type") == "Chest")
            for (const auto& id : item.at("rewards")) pools.emplace(id.get<std::string>(), "remote lucky_wheel_items");

    // Guards against a walk that collected nothing from the level files, in which case the loop
    // below could pass without checking them.
    EXPECT_TRUE(pools.count("level_chest_1")) << "the level files' chests are among the names checked";
    for (const auto& [pool, where] : pools)
        EXPECT_GT(Balance().activeByPool.count(pool) ? Balance().activeByPool.at(pool) : 0, 0)
            << "reward pool '" << pool << "' named in " << where << " has no active row";
}

TEST(RewardRowsTest, EveryExtraWordsChestHasItsOwnRow) {
    for (const auto& chest : Vantor::Words::UIExtraWordsProgressController::ExtraRewards()) {
        SCOPED_TRACE(chest.RewardId);
        const auto row = Balance().byUid.find(chest.RewardId);
        ASSERT_TRUE(row != Balance().byUid.end()) << "the chest would fall back to the remote pool";
        // The row was looked up by uid, so it need not be active or be counted in its pool; it
        // only has to grant something.
        EXPECT_TRUE(GrantsSomething(row->second));
    }
}
