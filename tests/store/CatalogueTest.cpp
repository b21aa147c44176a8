// The shop catalogue: the packed asset, remote rows merged into it, lookups, and prices read from
// store texts.
#include <gtest/gtest.h>

#include <cmath>

#include "StoreWorld.h"
#include "store/SubscriptionsManager.h"

using namespace Vantor;
using namespace Vantor::Store;
using Vantor::Testing::StoreWorld;
using Words::EInventoryItem;

namespace {

// Checks the catalogue that StoreWorld provides: what it holds as packed, how remote JSON changes
// it, and how items are found. The catalogue tests build a StoreWorld first and then read items
// through its static accessors, while the price tests build their items by hand and need no world.
// A merge changes existing items in place, so a reference taken before a second merge shows the
// new values. Rewards are flattened into type and count pairs in their stored order, which lets
// one comparison cover kinds, amounts and order.
std::vector<std::pair<EInventoryItem, int>> Rewards(const IShopItem& item) {
    std::vector<std::pair<EInventoryItem, int>> out;
    for (const auto& reward : item.GetRewards()) out.emplace_back(reward.EntityType(), reward.EntityCount());
    return out;
}

}  // namespace

TEST(CatalogueAssetTest, ThePackedCatalogueHoldsPacksPlansProductIdsAndKinds) {
    StoreWorld world;
    const IShopItem& gold = StoreWorld::Item(EInAppPurchaseItem::gold_3);
    EXPECT_EQ(gold.StoreProductId(), "com.vantor.pellow.gold_3");
    EXPECT_EQ(gold.ProductType(), sdk::store::ProductType::Consumable);
    // Ad removal is bought once and kept, so its kind differs from that of the coin packs, which
    // can be bought again.
    EXPECT_EQ(StoreWorld::Item(EInAppPurchaseItem::noads).ProductType(), sdk::store::ProductType::NonConsumable);
    EXPECT_EQ(Rewards(StoreWorld::Item(EInAppPurchaseItem::boost_pack_1)),
              (std::vector<std::pair<EInventoryItem, int>>{
                  {EInventoryItem::COINS, 200}, {EInventoryItem::LETTER_NEXT, 3}, {EInventoryItem::WORD_NEXT, 1}}));

    // Plans are kept in a list of their own, apart from the shop items. The size is asserted
    // before the first plan is read by index.
    const auto& plans = StoreWorld::Catalogue().SubscriptionItems();
    ASSERT_EQ(plans.size(), 3u);
    const SubscriptionItem& weekly = *plans[0];
    EXPECT_EQ(weekly.ItemId(), EInAppPurchaseItem::subscription_weekly_1);
    EXPECT_EQ(weekly.ProductType(), sdk::store::ProductType::Subscription);
    EXPECT_EQ(weekly.SubscriptionPeriod(), IAP::ESubscriptionPeriod::Week);
    EXPECT_TRUE(weekly.HasTrial());
    ASSERT_FALSE(weekly.Boosters().empty());
    // This booster is what a weekly plan switches ads off with; the daily rewards below are a
    // separate list.
    EXPECT_EQ(weekly.Boosters()[0].EntityType(), EGameBooster::NO_ADS);
    EXPECT_EQ(weekly.DailyRewards()[0].EntityCount(), 50);
}

TEST(CatalogueMergeTest, TextsThatCannotBeReadLeaveTheCatalogueAsItWas) {
    StoreWorld world;
    ShopDataConfigs& catalogue = StoreWorld::Catalogue();
    const size_t count = catalogue.ShopItems().size();
    const std::string before = StoreWorld::Item(EInAppPurchaseItem::gold_1).Price();
    // The texts cover no content, an object without items, another key, broken JSON, an unknown
    // item and an unknown reward. They run against one catalogue without a reset, and count and
    // price are compared after each, so a partial merge is reported with the text that caused it.
    for (const char* text : {"", "{}", R"({"other": 1})", "not json",
                             // One bad key spoils the whole text: the good row before it is not merged.
                             R"({"items": {"gold_1": {"price": "1 $"}, "gold_99": {"price": "2 $"}}})",
                             R"({"items": {"gold_1": {"price": "1 $", "rewards": {"DIAMONDS": 5}}}})"}) {
        catalogue.SetShopInfo(text);
        EXPECT_EQ(catalogue.ShopItems().size(), count) << text;
        // The last two texts both carry a readable price of 1 $ for gold_1. It must not appear, so
        // a text is read to its end before its first row is applied.
        EXPECT_EQ(StoreWorld::Item(EInAppPurchaseItem::gold_1).Price(), before) << text;
    }
    // A refused text leaves a log entry, which is the trace it leaves while the catalogue stays
    // unchanged.
    EXPECT_TRUE(world.HasLog("ShopDataConfigs -> SetShopInfo"));
}

TEST(CatalogueMergeTest, RowsUpdateItemsByNameCaseOrNumberAndAppendNewOnes) {
    StoreWorld world;
    ShopDataConfigs& catalogue = StoreWorld::Catalogue();
    const size_t count = catalogue.ShopItems().size();
    EXPECT_EQ(StoreWorld::Item(EInAppPurchaseItem::gold_1).StoreProductId(), "com.vantor.pellow.gold_1");
    // The keys show the accepted spellings: another case for gold_1, the number 2 for gold_2, and
    // a name that has no row yet. Reward keys follow the same rule: "coins" is COINS and "11" is
    // LETTER_NEXT.
    catalogue.SetShopInfo(R"({"items": {
        "GOLD_1": {"price": "1,49 €", "discount": 5, "consumable": true, "rewards": {"coins": 150, "11": 1},
                   "product_ids": {"android": "remote.gold_1"}},
        "2": {"consumable": false},
        "offer_1": {"price": "3 $", "rewards": {"COINS": 900}}}})");
    const IShopItem& gold1 = StoreWorld::Item(EInAppPurchaseItem::gold_1);
    EXPECT_EQ(gold1.Price(), "1,49 €");
    EXPECT_EQ(gold1.Discount(), 5);
    EXPECT_EQ(gold1.ProductType(), sdk::store::ProductType::Consumable);
    // The rewards of a row replace the earlier ones instead of adding to them, so gold_1 now gives
    // 150 coins and one LETTER_NEXT.
    EXPECT_EQ(Rewards(gold1), (std::vector<std::pair<EInventoryItem, int>>{{EInventoryItem::COINS, 150},
                                                                          {EInventoryItem::LETTER_NEXT, 1}}));
    // The ids are replaced (a missing one becomes empty), but the id resolved for the platform stays.
    EXPECT_EQ(gold1.ProductIds().at(engine::RuntimePlatform::Android), "remote.gold_1");
    EXPECT_EQ(gold1.ProductIds().at(engine::RuntimePlatform::IPhonePlayer), "");
    EXPECT_EQ(gold1.StoreProductId(), "com.vantor.pellow.gold_1");

    // A row without price, discount or rewards: no price, no discount, the rewards stay; without
    // "consumable" a pack turns non-consumable.
    const IShopItem& gold2 = StoreWorld::Item(EInAppPurchaseItem::gold_2);
    EXPECT_EQ(gold2.Price(), "");
    EXPECT_EQ(gold2.Discount(), 0);
    EXPECT_EQ(gold2.ProductType(), sdk::store::ProductType::NonConsumable);
    // The row for "2" named no rewards, so the pack keeps its 550 coins.
    EXPECT_EQ(Rewards(gold2), (std::vector<std::pair<EInventoryItem, int>>{{EInventoryItem::COINS, 550}}));

    // Three rows were sent but two of them matched existing items, so the list grows by one, at
    // its end.
    ASSERT_EQ(catalogue.ShopItems().size(), count + 1);
    EXPECT_EQ(catalogue.ShopItems().back()->ItemId(), EInAppPurchaseItem::offer_1);
    EXPECT_EQ(catalogue.ShopItems().back()->Price(), "3 $");

    // An empty rewards object is not the same as a missing one: it clears the list, where the row
    // without the key kept it. The reference taken above still sees the change.
    catalogue.SetShopInfo(R"({"items": {"gold_2": {"rewards": {}}}})");
    EXPECT_TRUE(gold2.GetRewards().empty());
}

TEST(CatalogueMergeTest, PlanRowsRewriteTheTrialKeepAPeriodNotGivenAndMarkTheBoostersStale) {
    StoreWorld world;
    ShopDataConfigs& catalogue = StoreWorld::Catalogue();
    // Reading the boosters builds them and lowers the stale flag, so the flag found raised further
    // down comes from the merge.
    SubscriptionsManager::GameBoosters();
    EXPECT_FALSE(SubscriptionsManager::NeedUpdateGameBoosters());
    catalogue.SetSubscriptionsInfo(R"({"items": {"subscription_weekly_1": {"price": "2 $",
        "boosters": {"LUCKY_WHEEL_ENERGY": 4}, "rewards_daily": {"COINS": 70}}}})");
    const auto& weekly = *catalogue.SubscriptionItems()[0];
    // The row has no trial period, and that removes the trial, while the missing period leaves the
    // plan weekly.
    EXPECT_FALSE(weekly.HasTrial());
    EXPECT_EQ(weekly.SubscriptionPeriod(), IAP::ESubscriptionPeriod::Week);
    // The boosters are replaced as a whole: NO_ADS was the first of the packed ones, and now a
    // single LUCKY_WHEEL_ENERGY is left.
    ASSERT_EQ(weekly.Boosters().size(), 1u);
    EXPECT_EQ(weekly.Boosters()[0].EntityType(), EGameBooster::LUCKY_WHEEL_ENERGY);
    EXPECT_EQ(weekly.DailyRewards()[0].EntityCount(), 70);
    // The flag tells the subscriptions manager that the boosters it built earlier no longer match
    // the plans.
    EXPECT_TRUE(SubscriptionsManager::NeedUpdateGameBoosters());

    catalogue.SetSubscriptionsInfo(R"({"items": {"subscription_weekly_1": {"subscription_period": 3,
        "trial_period": 2}}})");
    // The number 3 in the row is read as the monthly period. The reference is the one taken before
    // this merge, since the plan is updated in place.
    EXPECT_EQ(weekly.SubscriptionPeriod(), IAP::ESubscriptionPeriod::Month);
    EXPECT_EQ(weekly.TrialPeriod(), 2);
}

TEST(CatalogueLookupTest, LookupsIgnoreCaseAndAnEmptyStoreIdMatchesNothing) {
    StoreWorld world;
    ShopDataConfigs& catalogue = StoreWorld::Catalogue();
    IShopItem* noads = catalogue.GetStoreItemByItemId(EInAppPurchaseItem::noads);
    // Either id is enough: here the item id matches and the store id is empty. In the next call
    // the item id is unknown and the store id matches in spite of its capitals.
    EXPECT_EQ(catalogue.GetStoreItemByIds("noads", ""), noads);
    EXPECT_EQ(catalogue.GetStoreItemByIds("nothing", "COM.VANTOR.PELLOW.NOADS"), noads);
    EXPECT_EQ(catalogue.GetStoreItemById("NoAds"), noads);
    // The lookup by store id covers plans as well as shop items.
    EXPECT_EQ(catalogue.GetStoreItemByStoreProductId("com.vantor.pellow.subscription_yearly_1"),
              catalogue.GetStoreItemByItemId(EInAppPurchaseItem::subscription_yearly_1));
    // A remote item without product ids comes first in no lookup by an empty store id.
    catalogue.SetShopInfo(R"({"items": {"offer_0": {"price": "1 $"}}})");
    // offer_0 now has an empty store id, so a plain comparison would return it for an empty
    // search.
    EXPECT_EQ(catalogue.GetStoreItemByStoreProductId(""), nullptr);
    EXPECT_EQ(catalogue.GetStoreItemByIds("", ""), nullptr);
    // An item id can be a valid enum value without having a row in the catalogue; the lookup then
    // gives null.
    EXPECT_EQ(catalogue.GetStoreItemByItemId(EInAppPurchaseItem::special_life_3), nullptr);
}

TEST(CataloguePriceTest, ThePriceSplitsAroundItsFirstNumberAndReadsOnlyPointDecimals) {
    // The split and the value are separate results: a label can be split for display and still
    // have 0 as its numeric price.
    struct Case {
        const char* label;
        bool split;
        const char* prefix;
        const char* number;
        const char* postfix;
        float value;
    };
    // The number starts at the first digit and takes in one separator. In "US$ 1,299.99" it is
    // "1,299" and stops at the point, so ".99" goes to the postfix. A number with a comma, such as
    // "2,49", is split but not read as a value and gives 0. Without a digit there is no split and
    // the three parts stay empty.
    const Case cases[] = {
        {"2.49 $", true, "", "2.49", " $", 2.49f},
        {"2,49 €", true, "", "2,49", " €", 0},
        {"US$ 1,299.99", true, "US$ ", "1,299", ".99", 0},
        {"₽ 149", true, "₽ ", "149", "", 149},
        {"free", false, "", "", "", 0},
        {"", false, "", "", "", 0},
    };
    for (const Case& c : cases) {
        // The item has no store data, so the label is its price text and its numeric price has to
        // be read from that text.
        IShopItem item(EInAppPurchaseItem::gold_1, c.label, {});
        std::string number, prefix, postfix;
        EXPECT_EQ(item.TryGetPriceString(number, prefix, postfix), c.split) << c.label;
        EXPECT_EQ(prefix, c.prefix) << c.label;
        EXPECT_EQ(number, c.number) << c.label;
        EXPECT_EQ(postfix, c.postfix) << c.label;
        EXPECT_FLOAT_EQ(item.GetPriceNumber(), c.value) << c.label;
    }
    IShopItem stored(EInAppPurchaseItem::gold_1, "2,49 €", {});
    stored.SetStoreProductData(StoreProductData::Create("p", 2.25f, "2,25 €", "EUR", "", "", "t"));
    // The value comes from the number in the store data: the text "2,25 €" has a comma and would
    // have given 0.
    EXPECT_FLOAT_EQ(stored.GetPriceNumber(), 2.25f);
    EXPECT_EQ(stored.Price(), "2,25 €");
    // Store data with an empty price text does not hide the item's own label, so the price shown
    // falls back to "2,49 €".
    stored.SetStoreProductData(StoreProductData::Create("p", 0, "", "EUR", "", "", "t"));
    EXPECT_EQ(stored.Price(), "2,49 €");
}

TEST(CataloguePriceTest, APlanPricePerDayFollowsItsPeriod) {
    struct Case {
        IAP::ESubscriptionPeriod period;
        float perDay;
    };
    // The price is divided by the days of the period: 7, 30 or 365. A month gives 29.99 / 30 =
    // 0.99967, within the tolerance of 0.9997, while 31 days would give 0.9674 and fail. A day
    // divides by one, and so does a plan without a period.
    for (const Case& c : {Case{IAP::ESubscriptionPeriod::Day, 29.99f}, Case{IAP::ESubscriptionPeriod::NotAvailable, 29.99f},
                          Case{IAP::ESubscriptionPeriod::Week, 29.99f / 7}, Case{IAP::ESubscriptionPeriod::Month, 0.9997f},
                          Case{IAP::ESubscriptionPeriod::Year, 29.99f / 365}}) {
        SubscriptionItem plan;
        // The price is given as text with a decimal point, the form that can be read as a number.
        plan.SetPrice("29.99");
        plan.SetSubscriptionPeriod(c.period);
        EXPECT_NEAR(plan.GetPriceNumberByPeriod(), c.perDay, 1e-4) << IAP::ToString(c.period);
    }
}
