// Reward rows read and checked, and granted item by item: refused and negative grants, empty rows,
// balance ids and purchases.
#include <gtest/gtest.h>

#include <limits>

#include "MetaWorld.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/RewardsController.h"
#include "meta/RewardsConverter.h"
#include "puzzle/InventoryController.h"
#include "store/InAppPurchasesManager.h"

using namespace Vantor;
using Words::EInventoryItem;
using Testing::MetaWorld;

namespace {

// Reads the live count on each call, so the difference of two calls shows what a grant between
// them added.
int Count(EInventoryItem item) { return Words::InventoryController::Instance()->GetCount(item); }
// Reads the saved value itself, with 0 for a key not yet written. TOVIN_HINT grants are measured
// here, in seconds.
int BankedGhostSeconds() { return PlayerPrefsManager::GetInt(EPlayerPrefsKey::tovin_has_time, 0); }

// Looks at the last recorded event of that kind. No such event and an event without a "reason"
// both give an empty text, so a comparison with a reason name fails cleanly instead of following a
// null pointer.
std::string Reason(const Testing::AnalyticsRecorder& analytics, Analytics::EAnalyticsEvent event) {
    const auto* call = analytics.Last(event);
    const AnyValue* reason = call ? Testing::AnalyticsRecorder::Param(*call, "reason") : nullptr;
    return reason ? ToText(*reason) : "";
}

// Keeps the stored order and any duplicates, so one vector comparison checks items, counts and
// order together.
std::vector<std::pair<EInventoryItem, int>> Items(const RewardModel& row) {
    std::vector<std::pair<EInventoryItem, int>> items;
    for (const auto& item : row.RewardItems) items.emplace_back(item.EntityType(), item.EntityCount());
    return items;
}

}  // namespace

TEST(RewardsConverterTest, ReadsRowsWithItemKeysInAnyCaseInItemOrder) {
    // ordered_json keeps the keys as written. The rule that the first spelling wins needs that
    // order to reach the converter.
    const auto rows = RewardsConverter::Read(nlohmann::ordered_json::parse(R"([
        {"uid": "a", "id": "pool", "active": true, "style": "GOLD", "word_select": 1, "Coins": 50, "uid2": 3},
        {"uid": "b", "id": "pool", "style": 1, "COINS": 5, "coins": 7},
        "not a row", 12,
        {"uid": "c", "id": "other", "style": 7, "LETTER_NEXT": "2", "TOVIN_HINT": 1.9, "LETTER_SELECT": true}
    ])"));
    // Five array entries give three rows: the string and the number are skipped without stopping
    // the read. It is an ASSERT because the lines below index all three.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->UID(), "a");
    EXPECT_EQ(rows[0]->RewardId(), "pool");
    EXPECT_TRUE(rows[0]->Active());
    EXPECT_EQ(rows[0]->Style(), EChestStyle::GOLD);
    // Coins come first whatever the order of the keys.
    EXPECT_EQ(Items(*rows[0]), (std::vector<std::pair<EInventoryItem, int>>{{EInventoryItem::COINS, 50},
                                                                            {EInventoryItem::WORD_SELECT, 1}}));
    // Row "b" has no "active" key, and a missing flag reads as false.
    EXPECT_FALSE(rows[1]->Active());
    // The style was given as the number 1 here and as the name "GOLD" in row "a"; both forms lead
    // to the same value.
    EXPECT_EQ(rows[1]->Style(), EChestStyle::GOLD);
    // Two spellings of one item: the first in the object wins.
    EXPECT_EQ(Items(*rows[1]), (std::vector<std::pair<EInventoryItem, int>>{{EInventoryItem::COINS, 5}}));
    // The text "2" is read as 2, 1.9 is cut to 1, and the boolean yields no item at all.
    EXPECT_EQ(Items(*rows[2]), (std::vector<std::pair<EInventoryItem, int>>{{EInventoryItem::LETTER_NEXT, 2},
                                                                            {EInventoryItem::TOVIN_HINT, 1}}));
}

TEST(RewardsConverterTest, AnythingButAnArrayIsNoRows) {
    // All four texts are valid JSON, so it is the type of the root that leads to the empty result,
    // not a parse error.
    for (const char* text : {R"({"uid": "a"})", "null", "3", R"("rows")"})
        EXPECT_TRUE(RewardsConverter::Read(nlohmann::json::parse(text)).empty()) << text;
    EXPECT_FALSE(RewardsConverter::CanWrite());
}

// CheckData edits the row in place: of the counts 0, -1 and 2 only the last stays.
TEST(RewardModelTest, CheckDataDropsItemsOfZeroOrLess) {
    RewardModel row("u", "id", EChestStyle::NONE,
                    std::vector<RewardItem>{{EInventoryItem::COINS, 0}, {EInventoryItem::LETTER_NEXT, -1}, {EInventoryItem::WORD_NEXT, 2}});
    row.CheckData();
    EXPECT_EQ(Items(row), (std::vector<std::pair<EInventoryItem, int>>{{EInventoryItem::WORD_NEXT, 2}}));
}

TEST(RewardsControllerTest, EveryKindOfItemLandsWhereItBelongs) {
    MetaWorld world;
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    struct Case {
        EInventoryItem item;
        int count;
        int factor;
        // The amount AddReward must report: count times factor, or 0 for an item it does not
        // grant.
        int granted;
    };
    // COINS 50 with factor 2 must report 100, and TOVIN_HINT 30 with factor 2 must report 60. The
    // last four cases must report 0, among them NONE and a raw value of 999.
    const Case cases[] = {
        {EInventoryItem::COINS, 50, 2, 100},       {EInventoryItem::NO_ADS, 1, 2, 2},
        {EInventoryItem::LETTER_NEXT, 2, 2, 4},    {EInventoryItem::LETTER_RANDOM_ALL_CELLS, 1, 1, 1},
        {EInventoryItem::LETTERS_OF_WORDS, 3, 1, 3}, {EInventoryItem::WORD_SELECT, 1, 1, 1},
        {EInventoryItem::DAILY_SPIN, 1, 1, 1},     {EInventoryItem::TOVIN_HINT, 30, 2, 60},
        {EInventoryItem::LETTER_NEXT_SPECIAL, 1, 1, 0}, {EInventoryItem::SPECIAL_LIFE, 2, 1, 0},
        {EInventoryItem::NONE, 5, 1, 0},           {static_cast<EInventoryItem>(999), 5, 1, 0},
    };
    for (const auto& c : cases) {
        // The cases share one world and their grants add up, so the three balances are read again
        // before each call and compared as differences.
        const int coins = MetaWorld::Coins();
        const int before = Count(c.item);
        const int ghost = BankedGhostSeconds();
        const auto [item, amount] = RewardsController::AddReward(c.item, c.count, true, ERewardsReason::GAME_EXTRA_WORDS, c.factor);
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(amount, c.granted) << Words::ToString(c.item);
        const bool inventory = Words::InventoryController::IsHint(c.item) && c.item != EInventoryItem::LETTER_NEXT_SPECIAL;
        // The conditional binds weaker than ||, so this reads as (inventory || DAILY_SPIN) ?
        // granted : 0. DAILY_SPIN is named apart because its count must rise too.
        EXPECT_EQ(Count(c.item) - before, inventory || c.item == EInventoryItem::DAILY_SPIN ? c.granted : 0)
            << Words::ToString(c.item);
        // Coins may move in the COINS case alone and banked seconds in the TOVIN_HINT case alone,
        // so a grant that also lands in the wrong place is caught.
        EXPECT_EQ(MetaWorld::Coins() - coins, c.item == EInventoryItem::COINS ? c.granted : 0);
        EXPECT_EQ(BankedGhostSeconds() - ghost, c.item == EInventoryItem::TOVIN_HINT ? c.granted : 0);
    }
    // What a NO_ADS grant leaves behind is a flag of the player data, which the loop does not look
    // at.
    EXPECT_TRUE(ApplicationController::PlayerDataManager().BoughtNoAds());
    EXPECT_EQ(Reason(analytics, Analytics::EAnalyticsEvent::CoinsIncrease), "GAME_EXTRA_WORDS");
    EXPECT_TRUE(world.HasLog("RewardsController -> AddReward -> LETTER_NEXT_SPECIAL - 1"));
    // The logged 100 is the count after the factor, 50 * 2. The two spaces before COINS are part
    // of the matched text.
    EXPECT_TRUE(world.HasLog("RewardsController -> AddReward ->  COINS - 100"));
}

TEST(RewardsControllerTest, ARowIsGrantedItemByItemAndSummedPerItem) {
    MetaWorld world;
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    const auto row = std::make_shared<RewardModel>(
        "u", "chest", EChestStyle::NONE,
        std::vector<RewardItem>{{EInventoryItem::COINS, 20}, {EInventoryItem::LETTER_NEXT_SPECIAL, 1},
                                {EInventoryItem::LETTER_NEXT, 1}, {EInventoryItem::COINS, 30}, {EInventoryItem::WORD_NEXT, 0}});
    const auto granted = RewardsController::AddReward(row, true, ERewardsReason::GAME_LEVELS_CHESTS, 2);
    ASSERT_TRUE(granted);
    // Both coin items fall under one key: (20 + 30) * 2 = 100, and LETTER_NEXT gives 1 * 2 = 2.
    // The special item and the count of 0 leave no entry, not even one of zero.
    EXPECT_EQ(*granted, (RewardsController::Granted{{EInventoryItem::COINS, 100}, {EInventoryItem::LETTER_NEXT, 2}}));
    EXPECT_EQ(MetaWorld::Coins(), 100);
    EXPECT_EQ(Count(EInventoryItem::LETTER_NEXT), 2);
    EXPECT_EQ(Reason(analytics, Analytics::EAnalyticsEvent::CoinsIncrease), "GAME_LEVELS_CHESTS");
}

TEST(RewardsControllerTest, RefusedAndNegativeGrantsNeverShowInTheResult) {
    MetaWorld world;
    // Starting with 10 coins and 5 hints lets the two stores differ: -50 is more than the wallet
    // holds, while -2 can be taken from the hints.
    ApplicationController::PlayerDataManager().ChangeCoinsCount(10, true, ERewardsReason::DEV);
    Words::InventoryController::Instance()->Increment(EInventoryItem::LETTER_NEXT, 5, true);
    const RewardModel row("u", "chest", EChestStyle::NONE,
                          std::vector<RewardItem>{{EInventoryItem::COINS, 0}, {EInventoryItem::COINS, -50},
                                                  {EInventoryItem::LETTER_NEXT, -2}});
    const auto granted = RewardsController::AddReward(&row, true, ERewardsReason::DEV, 1);
    ASSERT_TRUE(granted);
    // The row had items, so a result exists but is empty. A missing or empty row gives no result
    // at all, as NoRowOrAnEmptyRowGrantsNothing checks.
    EXPECT_TRUE(granted->empty());
    EXPECT_EQ(MetaWorld::Coins(), 10);  // the wallet refuses to go below 0
    // The inventory does apply the negative count, 5 - 2 = 3, although the result does not mention
    // it.
    EXPECT_EQ(Count(EInventoryItem::LETTER_NEXT), 3);
}

TEST(RewardsControllerTest, ACoinGrantTheWalletRefusesAnswersZeroAndAPurchaseOfItBuysNoCoins) {
    MetaWorld world;
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    struct Case {
        int balance;
        int count;
    };
    const int top = std::numeric_limits<int32_t>::max();
    // The three refusals are a count of zero, a balance that would fall to -40, and a sum that
    // would pass the 32-bit maximum by 90.
    for (const Case c : {Case{10, 0}, Case{10, -50}, Case{top - 10, 100}}) {
        ApplicationController::PlayerDataManager().SetCoinsCount(c.balance);
        const auto [item, amount] = RewardsController::AddReward(EInventoryItem::COINS, c.count, true, ERewardsReason::DEV, 1);
        EXPECT_EQ(amount, 0) << c.balance << " + " << c.count;
        // A refused grant is dropped whole. In the last case there is room for 10 more coins, yet
        // the balance is not filled up to the maximum.
        EXPECT_EQ(MetaWorld::Coins(), c.balance);
    }

    // The coins of a purchase the wallet cannot take are not counted as bought; its other goods are granted.
    RewardsController::Initialize();
    // The balance is still top - 10 from the last case, so the 100 coins of this pack cannot fit.
    const Store::IShopItem pack(Store::EInAppPurchaseItem::boost_pack_1, "$1",
                                {{EInventoryItem::COINS, 100}, {EInventoryItem::WORD_SELECT, 1}});
    Store::InAppPurchasesManager::onPurchaseSucceed.Invoke(pack, UI::EScreenId::Shop);
    EXPECT_EQ(MetaWorld::Coins(), top - 10);
    EXPECT_EQ(Count(EInventoryItem::WORD_SELECT), 1);
    EXPECT_EQ(actions.Count(EGameAction::BuyCoins), 0);
    // The event is static, so a handler left on it would outlive this test and run in later ones
    // of the same process.
    Store::InAppPurchasesManager::onPurchaseSucceed.Clear();
}

TEST(RewardsControllerTest, NoRowOrAnEmptyRowGrantsNothing) {
    MetaWorld world;
    EXPECT_FALSE(RewardsController::AddReward(RewardModelPtr(), true, ERewardsReason::DEV, 1));
    // Built without items; its id is what the log line below must name.
    const RewardModel empty("u", "empty_chest", EChestStyle::NONE);
    EXPECT_FALSE(RewardsController::AddReward(&empty, true, ERewardsReason::DEV, 1));
    EXPECT_TRUE(world.HasLog("RewardsController -> AddReward -> empty_chest"));
}

TEST(RewardsControllerTest, RewardIdsAndTaskRowsGrantFromTheBalanceTables) {
    MetaWorld world;
    // By uid an inactive row is found; by reward id only active ones.
    EXPECT_EQ(*RewardsController::AddReward("pool_off", true, true, ERewardsReason::DEV),
              (RewardsController::Granted{{EInventoryItem::COINS, 99}}));
    for (int i = 0; i < 20; ++i) {
        const auto granted = RewardsController::AddReward("pool", false, true, ERewardsReason::DEV);
        ASSERT_TRUE(granted);
        // 99 is the amount of the inactive row pool_off, so meeting it would mean that row was
        // picked. Twenty rounds are made because one pick could miss it by chance; at() also
        // throws if a picked row has no coins.
        EXPECT_NE(granted->at(EInventoryItem::COINS), 99);
    }
    EXPECT_FALSE(RewardsController::AddReward("missing", false, true, ERewardsReason::DEV));
    EXPECT_TRUE(world.HasLog("RewardsController -> AddReward -> missing (byUid = false"));
    const auto task = BalanceConfigs::Instance()->GetAchievement("d1", true, false);
    ASSERT_TRUE(task);
    EXPECT_EQ(*RewardsController::AddReward(*task, true, ERewardsReason::GAME_ACHIEVEMENT),
              (RewardsController::Granted{{EInventoryItem::COINS, 15}, {EInventoryItem::LETTER_NEXT, 1}}));
}

TEST(RewardsControllerTest, APurchaseDeliversItsGoodsOnceWithBuyCoinsPerCoinEntry) {
    MetaWorld world;
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    // The second call is deliberate: it must not add a second handler, or the pack below would pay
    // 300 coins instead of 150.
    RewardsController::Initialize();
    RewardsController::Initialize();
    const Store::IShopItem pack(Store::EInAppPurchaseItem::boost_pack_1, "$1",
                                {{EInventoryItem::COINS, 100}, {EInventoryItem::WORD_SELECT, 1}, {EInventoryItem::COINS, 50}});
    Store::InAppPurchasesManager::onPurchaseSucceed.Invoke(pack, UI::EScreenId::Shop);
    EXPECT_EQ(MetaWorld::Coins(), 150);
    EXPECT_EQ(Count(EInventoryItem::WORD_SELECT), 1);
    // BuyCoins is logged for each coin entry of the pack, not once for the sum, and in pack order:
    // 100 first, then 50.
    EXPECT_EQ(actions.Count(EGameAction::BuyCoins), 2);
    EXPECT_EQ(actions.LastData<int>(EGameAction::BuyCoins), 50);
    EXPECT_EQ(Reason(analytics, Analytics::EAnalyticsEvent::CoinsIncrease), "APP_SHOP_ITEM");

    // Drops the two BuyCoins records of the first pack, so the count of 0 below speaks for the
    // empty pack alone.
    actions.Clear();
    const Store::IShopItem nothing(Store::EInAppPurchaseItem::offer_0, "$1", {});
    Store::InAppPurchasesManager::onPurchaseSucceed.Invoke(nothing, UI::EScreenId::Shop);
    EXPECT_EQ(actions.Count(EGameAction::BuyCoins), 0);
    EXPECT_EQ(MetaWorld::Coins(), 150);
    Store::InAppPurchasesManager::onPurchaseSucceed.Clear();
}
