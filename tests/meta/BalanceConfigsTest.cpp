// The balance tables: reward lookups by uid and pool, task rows, daily draws, bad rows dropped and
// reported, and the reward ids the game asks for.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "MetaWorld.h"
#include "engine/core/Random.h"
#include "TestPaths.h"

using namespace Vantor;
using Testing::MetaWorld;

namespace {

// Dereferences the singleton without a null check, so each test that uses it creates a MetaWorld
// first.
const BalanceConfigs& Balance() { return *BalanceConfigs::Instance(); }

// The set drops order and repeated uids, so comparing two of these checks which rows came back,
// and size() counts distinct uids rather than rows.
std::set<std::string> Uids(const std::vector<AchievementTaskModelPtr>& rows) {
    std::set<std::string> uids;
    for (const auto& row : rows) uids.insert(row->UID());
    return uids;
}

// Malformed JSON throws here instead of giving an empty model, so a typo in a literal can't pass
// as a table with no rows.
BalanceModel Tables(const char* json) { return nlohmann::json::parse(json).get<BalanceModel>(); }

}  // namespace

// The second argument of GetReward chooses a lookup by uid (true) or a draw from a pool (false).
// The third keeps inactive rows out of a draw, but a uid lookup still finds them.
TEST(BalanceConfigsTest, RewardLookupsByUidAndByPool) {
    MetaWorld world;
    ASSERT_TRUE(BalanceConfigs::Instance());
    EXPECT_EQ(Balance().GetReward("pool_off", true, true)->UID(), "pool_off");  // by uid, inactive too
    EXPECT_FALSE(Balance().GetReward("pool", true, false));                     // a pool id is no uid
    EXPECT_FALSE(Balance().GetReward("", false, false));
    EXPECT_FALSE(Balance().GetReward("missing", false, false));
    std::map<std::string, int> picks;
    // The fixed seed makes the draws repeatable, so the bounds below can't fail by chance on one
    // run and pass on the next.
    engine::Random::InitState(11);
    for (int i = 0; i < 3000; ++i) ++picks[Balance().GetReward("pool", false, true)->UID()];
    EXPECT_EQ(picks.count("pool_off"), 0u);
    for (const char* uid : {"pool_a", "pool_b", "pool_c"}) {
        // Three active rows share 3000 draws evenly, about 1000 each, and 150 either way is more
        // than five standard deviations. A uid that was never drawn reads as 0 from the map and
        // fails here.
        EXPECT_GT(picks[uid], 850) << uid;
        EXPECT_LT(picks[uid], 1150) << uid;
    }
    bool inactiveSeen = false;
    // A single random draw proves nothing, so up to 200 are tried and the loop ends at the first
    // inactive row.
    for (int i = 0; i < 200 && !inactiveSeen; ++i) inactiveSeen = Balance().GetReward("pool", false, false)->UID() == "pool_off";
    EXPECT_TRUE(inactiveSeen);
    const auto task = Balance().GetAchievement("d1", true, false);
    ASSERT_TRUE(task);
    // This overload starts from the task row and follows the reward that the row names.
    EXPECT_EQ(Balance().GetReward(*task, true)->UID(), "task_chest_a");
}

TEST(BalanceConfigsTest, TaskRowsParseTheirColumnsOnRead) {
    const AchievementTaskModel good("u", "finish_n_levels", "daily", "g", "3", "r", true);
    EXPECT_EQ(good.AchievementId(), EAchievementTaskItem::finish_n_levels);
    EXPECT_EQ(good.Type(), EAchievementType::daily);
    EXPECT_EQ(good.Count(), 3);
    EXPECT_TRUE(good.Active());
    // `active` is the flag put into the row, while `usable` is what Active() must answer. The two
    // differ when the count makes the row worthless.
    struct Case {
        const char* id;
        const char* type;
        const char* count;
        bool active;
        EAchievementTaskItem item;
        int parsed;
        bool usable;
    };
    // A count of "0" or "many" reads as 0 and an empty one as -1, and each turns the row off
    // although its flag is true. The first case shows that an unknown kind alone does not turn a
    // row off.
    const Case cases[] = {
        {"Finish_N_Levels", "daily", "3", true, EAchievementTaskItem::none, 3, true},  // kinds keep their letter case
        {"finish_n_levels", "daily", "0", true, EAchievementTaskItem::finish_n_levels, 0, false},
        {"finish_n_levels", "daily", "many", true, EAchievementTaskItem::finish_n_levels, 0, false},
        {"finish_n_levels", "daily", "", true, EAchievementTaskItem::finish_n_levels, -1, false},
        {"finish_n_levels", "daily", "5", false, EAchievementTaskItem::finish_n_levels, 5, false},
    };
    for (const auto& c : cases) {
        const AchievementTaskModel row("u", c.id, c.type, "", c.count, "r", c.active);
        EXPECT_EQ(row.AchievementId(), c.item) << c.id;
        EXPECT_EQ(row.Count(), c.parsed) << c.count;
        EXPECT_EQ(row.Active(), c.usable) << c.count;
    }
}

TEST(BalanceConfigsTest, DailyDrawsNeverRepeatAGroupOrAnUnusableRow) {
    MetaWorld world;
    // Usable daily rows: d1, d2 (group "levels"), d3, d4 (no group); d5 counts 0, d6 "many", d7 is off.
    for (int i = 0; i < 50; ++i) {
        // The usable rows form two groups, "levels" and the rows with no group, so a draw of two
        // has to take one row from each. The draw is random, hence the 50 rounds.
        const auto drawn = Balance().GetRandomTasks(2, EAchievementType::daily, true);
        ASSERT_EQ(drawn.size(), 2u);
        const auto uids = Uids(drawn);
        EXPECT_FALSE(uids.count("d1") && uids.count("d2"));
        for (const char* unusable : {"d5", "d6", "d7"}) EXPECT_FALSE(uids.count(unusable));
    }
    // Rows without a group id never come together; four passes find the two groups only.
    for (int i = 0; i < 50; ++i) {
        const auto uids = Uids(Balance().GetRandomTasks(4, EAchievementType::daily, true));
        EXPECT_FALSE(uids.count("d3") && uids.count("d4"));
        EXPECT_LE(uids.size(), 2u);
    }
    // A type with nothing to draw gives an empty list.
    EXPECT_TRUE(Balance().GetRandomTasks(2, EAchievementType::keys, false).empty());
}

TEST(BalanceConfigsTest, TaskListsAndAchievementSteps) {
    MetaWorld world;
    EXPECT_EQ(Uids(Balance().GetTasks(EAchievementType::achievement, true)), (std::set<std::string>{"a2", "a3", "a4"}));
    // Order matters in a chain, so these rows are compared by index and not through Uids.
    const auto chain = Balance().GetTasks(EAchievementTaskItem::finish_n_levels, EAchievementType::achievement, true);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->UID(), "a2");
    EXPECT_EQ(chain[1]->UID(), "a4");
    // The step counts the inactive first row of the chain.
    EXPECT_EQ(Balance().GetAchievementGetAchievementLevel(EAchievementTaskItem::finish_n_levels, "a4"), 2);
    // The uid exists, but under another kind, so it has no step in this chain.
    EXPECT_EQ(Balance().GetAchievementGetAchievementLevel(EAchievementTaskItem::collect_n_words, "a4"), -1);
    // A draw by kind crosses task types: d1 is a daily row, a2 and a4 are achievements.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE((std::set<std::string>{"d1", "a2", "a4"}).count(Balance().GetAchievement("finish_n_levels", false, true)->UID()));
    EXPECT_FALSE(Balance().GetAchievement("", true, false));
}

TEST(BalanceConfigsTest, TableChecksDropBadRowsAndReportLostOnes) {
    BalanceModel tables = Tables(R"({
        "Tasks": [{"uid": "t1", "id": "finish_n_levels", "type": "daily", "count": "1"},
                  {"uid": "", "id": "finish_n_levels", "type": "daily"},
                  {"uid": "t3", "id": "bogus", "type": "daily"},
                  {"uid": "t4", "id": "finish_n_levels", "type": "none"}],
        "Rewards": [{"uid": "r1", "id": "pool", "coins": 5, "letter_next": 0},
                    {"uid": "r2", "id": "pool", "coins": 0},
                    {"uid": "r3", "id": "", "coins": 1}]})");
    // CheckData drops rows in place, so the copy has to be taken first; the last check compares
    // against it.
    const BalanceModel old = tables;
    tables.CheckData();
    // The others fail on an empty uid, an unknown kind and the type "none". t1 stays although it
    // names no reward.
    EXPECT_EQ(Uids(tables.Tasks), (std::set<std::string>{"t1"}));
    ASSERT_EQ(tables.Rewards.size(), 1u);
    // r1 keeps its coins and loses the zero letter_next. r2 has nothing left after the same
    // trimming, and r3 has no pool id.
    EXPECT_EQ(tables.Rewards[0]->RewardItems.size(), 1u);

    std::optional<std::string> problems;
    // With no earlier tables to compare against, nothing counts as lost and no text is written.
    EXPECT_TRUE(tables.CheckLostItems(nullptr, problems));
    EXPECT_FALSE(problems);
    BalanceModel lostOneReward = Tables(R"({"Rewards": [{"uid": "r1", "id": "pool", "coins": 5}]})");
    BalanceModel before = Tables(R"({"Rewards": [{"uid": "r1", "id": "pool", "coins": 5}, {"uid": "r9", "id": "x", "coins": 1}]})");
    EXPECT_FALSE(lostOneReward.CheckLostItems(&before, problems));
    EXPECT_EQ(problems, "RewardModel: r9");
    EXPECT_FALSE(tables.CheckLostItems(&old, problems));
    // The report has one line per table. The row with the empty uid leaves nothing before the
    // first comma, and r9 from the previous call is gone, so the text is replaced and not appended
    // to.
    EXPECT_EQ(problems, "AchievementTaskModel: , t3, t4\nRewardModel: r2, r3");
}

TEST(BalanceConfigsTest, PackedTablesHoldEveryRewardIdTheGameAsksFor) {
    std::ifstream file(std::string(PELLOW_ASSETS_DIR) + "/Resources/Configs/BalanceConfigs.json");
    ASSERT_TRUE(file);
    // A separate object filled from the packed file, so the check does not depend on the instance
    // or on the test world's tables.
    BalanceConfigs packed;
    from_json(nlohmann::json::parse(file), packed);
    for (const char* id : {"level_chest_1", "level_chest_2", "extra_words_chest", "daily_chest_1", "daily_chest_2",
                           "daily_chest_3", "daily_chest_4", "daily_chest_5", "daily_chest_6", "daily_chest_7",
                           "lucky_wheel_chest", "leaderboard_place_1", "leaderboard_place_3", "leaderboard_place_10",
                           "leaderboard_place_50", "leaderboard_participant"}) {
        // These ids are looked up as pools with inactive rows left out, so a pool whose rows are
        // all switched off fails too.
        const auto row = packed.GetReward(id, false, true);
        ASSERT_TRUE(row) << id;
        EXPECT_FALSE(row->RewardItems.empty()) << id;
    }
    for (const auto& task : packed.Balance().Tasks) {
        EXPECT_TRUE(task->Active()) << task->UID();
        EXPECT_NE(task->AchievementId(), EAchievementTaskItem::none) << task->UID();
        // A task whose reward can't be resolved would leave the player with nothing to claim.
        EXPECT_TRUE(packed.GetReward(*task, true)) << task->UID();
    }
}
