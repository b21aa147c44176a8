// The purchase manager: the catalogue registered with the store, goods granted once per
// transaction, failures, retries, plans and purchases finished at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "StoreWorld.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "foundation/GameRecorders.h"
#include "services/RemoteConfigController.h"
#include "store/SubscriptionsManager.h"

using namespace Vantor;
using namespace Vantor::Store;
using Vantor::Testing::StoreWorld;
using sdk::store::PurchaseFailureReason;
using sdk::store::PurchaseProcessingResult;

namespace {

// Runs the static purchase manager against a fake store, or a local one kept in a folder, and
// checks what it grants, reports and answers. A test builds a StoreWorld, hooks up this recorder
// where it needs the events, and then starts the store. MakePurchase only opens a purchase; goods
// are granted when the store delivers the transaction, which can also happen with no purchase
// opened in this run. Each delivery is answered as complete or pending, and granted transaction
// ids are remembered so that a repeat gives nothing.
struct Heard {
    // The second value is the window that the purchase was started from, or None for a delivery
    // nobody asked for in this run.
    std::vector<std::pair<EInAppPurchaseItem, UI::EScreenId>> succeeded;
    // Items are kept as pointers because a failure can name a product that the catalogue does not
    // have; the pointer is null then.
    std::vector<std::pair<const IShopItem*, PurchaseFailureReason>> failed;
    int initialized = 0;
    int started = 0;

    // The handlers hold this, so the recorder has to stay where it was made: a copy would stay
    // empty while the first one is filled. It hears what happens after its construction, so it
    // must exist before the step whose events are wanted.
    Heard() {
        InAppPurchasesManager::onPurchaseSucceed.Add(engine::Event<const IShopItem&, UI::EScreenId>::Function(
            [this](const IShopItem& item, UI::EScreenId screen) { succeeded.emplace_back(item.ItemId(), screen); }));
        InAppPurchasesManager::onPurchaseFailed.Add(engine::Event<const IShopItem*, PurchaseFailureReason>::Function(
            [this](const IShopItem* item, PurchaseFailureReason reason) { failed.emplace_back(item, reason); }));
        InAppPurchasesManager::onInitialized.Add(engine::Event<>::Function([this] { ++initialized; }));
        InAppPurchasesManager::onPurchaseStarted.Add(engine::Event<>::Function([this] { ++started; }));
    }
};

// Looks through the products that the manager put into the store's builder. The id is the item's
// name in the catalogue, not its store product id.
bool Registered(const sdk::store::FakeStore& store, const std::string& id) {
    const auto& products = store.builder.Products();
    return std::any_of(products.begin(), products.end(), [&](const auto& p) { return p.id == id; });
}

}  // namespace

TEST(PurchaseManagerTest, TheCatalogueIsRegisteredOnceWithItsKindsAndGooglePlayIds) {
    StoreWorld world;
    // Adds an item that has a price but no product ids, before the store is started and the
    // catalogue registered.
    StoreWorld::Catalogue().SetShopInfo(R"({"items": {"offer_0": {"price": "1 $"}}})");
    // With false the store starts but leaves the start unanswered, so the test can look at the
    // time in between and answer by itself.
    auto store = world.UseFakeStore(false);
    InAppPurchasesManager::Initialize();
    // The store was already being started by UseFakeStore, so the second Initialize changes
    // nothing and the products are not registered twice.
    EXPECT_EQ(store->initializeCalls, 1);
    const auto& products = store->builder.Products();
    ASSERT_FALSE(products.empty());
    EXPECT_EQ(products.front().id, "gold_1");
    EXPECT_EQ(products.front().type, sdk::store::ProductType::Consumable);
    // The item's name is the common id, and the platform's product id is attached to it under the
    // store's name.
    EXPECT_EQ(products.front().storeIds.at(sdk::store::GooglePlay), "com.vantor.pellow.gold_1");
    // Plans are registered after the shop items, so the last product is a subscription.
    EXPECT_EQ(products.back().id, "subscription_yearly_1");
    EXPECT_EQ(products.back().type, sdk::store::ProductType::Subscription);
    // An item without a product id for the platform is not for sale.
    EXPECT_FALSE(Registered(*store, "offer_0"));
    EXPECT_TRUE(world.HasLog("InAppPurchasesManager -> InitializeShopItems -> AddProduct itemId = 'noads' "
                             "productId = 'com.vantor.pellow.noads' productType = 'NonConsumable'"));

    Heard heard;
    // Until the store has answered, a purchase is refused with false and a log entry.
    EXPECT_FALSE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::gold_1, UI::EScreenId::Shop));
    EXPECT_TRUE(world.HasLog("InAppPurchasesManager -> PurchaseProduct -> Not initialized."));
    store->AnswerInitialized(1.49, "1,49 €", "Coins (Word game)");
    EXPECT_EQ(heard.initialized, 1);
    // Even with the store ready both are refused: offer_0 is in the catalogue but was not
    // registered, and special_life_3 has no row at all.
    EXPECT_FALSE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::offer_0, UI::EScreenId::Shop));
    EXPECT_FALSE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::special_life_3, UI::EScreenId::Shop));
    EXPECT_TRUE(world.HasLog("InAppPurchasesManager -> MakePurchase -> failed to search inApp with id: 'special_life_3'"));
    // None of the three refused attempts reached the store, and none raised the started event.
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_EQ(heard.started, 0);
}

TEST(PurchaseManagerTest, TheStoreDataIsAttachedAtTheStartWithTheTitleCutBeforeItsBracket) {
    StoreWorld world;
    auto store = world.UseFakeStore(false);
    // Until the store answers, the price is the text from the catalogue.
    EXPECT_EQ(StoreWorld::Item(EInAppPurchaseItem::gold_1).Price(), "$0.99");
    store->AnswerInitialized(1.49, "1,49 €", "Coins (Word game)");
    const IShopItem& gold = StoreWorld::Item(EInAppPurchaseItem::gold_1);
    ASSERT_TRUE(gold.StoreProductData());
    EXPECT_EQ(gold.Price(), "1,49 €");
    // The value is the number sent by the store; the text with its comma could not be read as one.
    EXPECT_FLOAT_EQ(gold.GetPriceNumber(), 1.49f);
    // The bracket and the space before it are cut from "Coins (Word game)".
    EXPECT_EQ(gold.StoreProductData()->StoreTitle, "Coins");
    EXPECT_EQ(gold.StoreProductData()->StoreProductId, "com.vantor.pellow.gold_1");
    EXPECT_EQ(gold.StoreProductData()->StoreCurrencyCode, "EUR");

    // Here the bracket is the first character and cutting before it would leave no title, so the
    // whole text is kept. The second answer also shows that new store data replaces the old.
    store->AnswerInitialized(1.49, "1,49 €", "(Best) coins");
    EXPECT_EQ(gold.StoreProductData()->StoreTitle, "(Best) coins");
}

TEST(PurchaseManagerTest, ACompletedPurchaseGrantsItsGoodsOnceWithTheWindowThatStartedIt) {
    StoreWorld world;
    Heard heard;
    // Without an argument the store answers its start at once, so purchases are possible from here
    // on.
    auto store = world.UseFakeStore();
    const int coins = StoreWorld::Coins();
    // Delivered at the start, before any purchase in this run: no window.
    store->CompletePurchase("gold_1", "old-1");
    // True means that the purchase was opened, not that it was paid; the goods come with the
    // CompletePurchase below.
    EXPECT_TRUE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::gold_2, UI::EScreenId::Shop));
    EXPECT_EQ(heard.started, 1);
    store->CompletePurchase("gold_2", "t-2");
    EXPECT_TRUE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::noads, UI::EScreenId::Settings));
    store->CompletePurchase("noads", "t-3");

    // gold_1 is missing from the requests because it was delivered without one, yet its goods are
    // granted like the others.
    EXPECT_EQ(store->purchases, (std::vector<std::string>{"gold_2", "noads"}));
    EXPECT_EQ(heard.succeeded, (std::vector<std::pair<EInAppPurchaseItem, UI::EScreenId>>{
                                   {EInAppPurchaseItem::gold_1, UI::EScreenId::None},
                                   {EInAppPurchaseItem::gold_2, UI::EScreenId::Shop},
                                   {EInAppPurchaseItem::noads, UI::EScreenId::Settings}}));
    // The sum is 100 for gold_1 and 550 for gold_2; noads adds no coins.
    EXPECT_EQ(StoreWorld::Coins(), coins + 100 + 550);
    EXPECT_TRUE(ApplicationController::PlayerDataManager().HasNoAds());
    // Each of the three deliveries is answered as complete, which lets the store close them.
    EXPECT_EQ(store->results, std::vector<PurchaseProcessingResult>(3, PurchaseProcessingResult::Complete));
}

// A stop after the grant's commit and before the store closed the transaction delivers it again.
TEST(PurchaseManagerTest, ATransactionDeliveredAgainIsClosedWithoutASecondGrant) {
    StoreWorld world;
    Heard heard;
    auto store = world.UseFakeStore();
    std::vector<engine::PrefsMap> commits;
    // Keeps a copy of the preferences at each commit, so the test can see what was on disk and not
    // just what is in memory.
    world.Prefs().SetOnCommit([&](const engine::PrefsMap& content) { commits.push_back(content); });
    const int coins = StoreWorld::Coins();
    store->CompletePurchase("gold_2", "t-7");
    ASSERT_FALSE(commits.empty()) << "the goods are on disk before the store closes the transaction";
    // The coins and the transaction id are found in the same commit. If they were saved apart, a
    // stop between the two could lose the goods or grant them twice.
    EXPECT_EQ(std::get<int>(commits.back().at("_coins")), coins + 550);
    EXPECT_NE(std::get<std::string>(commits.back().at(InAppPurchasesManager::GrantedTransactionsKey)).find("t-7"),
              std::string::npos);
    // The same id again is a repeat and grants nothing, while t-8 is a new purchase of the same
    // pack and does. Two grants for three deliveries make 2 * 550 coins.
    store->CompletePurchase("gold_2", "t-7");
    store->CompletePurchase("gold_2", "t-8");
    // The callback writes to a local vector that is destroyed before the world, so it is taken off
    // while both still exist.
    world.Prefs().SetOnCommit(nullptr);
    EXPECT_EQ(StoreWorld::Coins(), coins + 2 * 550);
    EXPECT_EQ(heard.succeeded.size(), 2u);
    // The repeated delivery is answered as complete too; leaving it pending would make the store
    // deliver it again.
    EXPECT_EQ(store->results, std::vector<PurchaseProcessingResult>(3, PurchaseProcessingResult::Complete));
    EXPECT_TRUE(InAppPurchasesManager::WasGranted("t-8"));
}

TEST(PurchaseManagerTest, APlanBoughtAgainWhileRunningExtendsFromItsCurrentEnd) {
    StoreWorld world;
    auto store = world.UseFakeStore();
    // The moment of the first purchase, in UTC like the expiry times it is compared with.
    const engine::DateTime bought = engine::Clock::UtcNow();
    // The first purchase on day 0 runs to day 7. The second comes on day 2 and adds its week to
    // that end, giving day 14 rather than day 9. The clock stands at day 4 after the loop.
    for (const char* transaction : {"w-1", "w-2"}) {
        EXPECT_TRUE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::subscription_weekly_1, UI::EScreenId::Subscription));
        store->CompletePurchase("subscription_weekly_1", transaction);
        world.GetClock().SetLocalNow(engine::Clock::Now().AddDays(2));
    }
    const auto active = SubscriptionsManager::ActiveSubscriptions();
    // The second purchase lengthens the plan that is already there and does not add another entry.
    ASSERT_EQ(active.size(), 1u);
    ASSERT_TRUE(active[0].expires);
    // Compared down to the minute, so the seconds that pass between reading the clock and the
    // purchase are left out.
    EXPECT_EQ(active[0].expires->ToString("yyyyMMddHHmm"), bought.AddDays(14).ToString("yyyyMMddHHmm"));
    // Bought again after it ended: a fresh period from the purchase.
    world.GetClock().SetLocalNow(engine::Clock::Now().AddDays(20));
    // The clock is at day 24, well after the end on day 14. Adding to the old end would give day
    // 21, already over, so the new week counts from now.
    store->CompletePurchase("subscription_weekly_1", "w-3");
    EXPECT_EQ(SubscriptionsManager::ActiveSubscriptions()[0].expires->ToString("yyyyMMddHHmm"),
              engine::Clock::UtcNow().AddDays(7).ToString("yyyyMMddHHmm"));
}

TEST(PurchaseManagerTest, AProductTheCatalogueDoesNotKnowIsKeptOpenAndGrantsNothing) {
    StoreWorld world;
    Heard heard;
    auto store = world.UseFakeStore();
    const int coins = StoreWorld::Coins();
    store->CompletePurchase("gold_77", "t-9");
    // Pending leaves the transaction open with the store. Complete would close a paid purchase for
    // which nothing was handed out.
    EXPECT_EQ(store->results, (std::vector<PurchaseProcessingResult>{PurchaseProcessingResult::Pending}));
    EXPECT_TRUE(heard.succeeded.empty());
    EXPECT_EQ(StoreWorld::Coins(), coins);
    // The log entry names the product, since no event reports it: the succeeded list stays empty.
    EXPECT_TRUE(world.HasLog("InAppPurchasesManager -> ProcessPurchase -> id = 'gold_77'"));
}

TEST(PurchaseManagerTest, AFailedPurchaseIsClosedWithTheStoreAndReportedWithItsReason) {
    StoreWorld world;
    Heard heard;
    auto store = world.UseFakeStore();
    // A cancelled purchase and a declined one take the same path, so both are closed with the
    // store and reported, each with its own reason.
    for (PurchaseFailureReason reason : {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined}) {
        EXPECT_TRUE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::gold_3, UI::EScreenId::Shop));
        store->FailPurchase("gold_3", reason);
    }
    // A failed product that is not in the catalogue is closed as well, unlike a paid one, because
    // there are no goods to wait for.
    store->FailPurchase("gold_77", PurchaseFailureReason::ProductUnavailable);
    EXPECT_EQ(store->confirmed, (std::vector<std::string>{"gold_3", "gold_3", "gold_77"}));
    ASSERT_EQ(heard.failed.size(), 3u);
    // The event passes the catalogue's own item, so the addresses are equal.
    EXPECT_EQ(heard.failed[0].first, &StoreWorld::Item(EInAppPurchaseItem::gold_3));
    EXPECT_EQ(heard.failed[0].second, PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(heard.failed[1].second, PurchaseFailureReason::PaymentDeclined);
    // With no item to name, listeners get a null pointer and have to check for it.
    EXPECT_EQ(heard.failed[2].first, nullptr);
    EXPECT_TRUE(heard.succeeded.empty());
}

TEST(PurchaseManagerTest, AFailedStartIsRetriedAtTheNextSceneChange) {
    StoreWorld world;
    bool failed = false;
    InAppPurchasesManager::onInitializeFailed.Add(
        engine::Event<sdk::store::InitializationFailureReason>::Function([&](auto) { failed = true; }));
    // The start is left unanswered, so the first scene change below falls into the time of
    // waiting.
    auto store = world.UseFakeStore(false);
    InAppPurchasesManager::OnSceneChanged();  // still starting: nothing new
    EXPECT_EQ(store->initializeCalls, 1);
    store->AnswerInitializeFailed(sdk::store::InitializationFailureReason::PurchasingUnavailable);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(world.HasLog("InAppPurchasesManager -> OnInitializeFailed -> PurchasingUnavailable"));
    // A failed start leaves the manager uninitialized, and that is what allows the next scene
    // change to try again.
    EXPECT_FALSE(InAppPurchasesManager::IsInitialized());
    InAppPurchasesManager::OnSceneChanged();
    EXPECT_EQ(store->initializeCalls, 2);
    store->AnswerInitialized();
    EXPECT_TRUE(InAppPurchasesManager::IsInitialized());
    // Once the start has succeeded, a scene change does not start the store a third time.
    InAppPurchasesManager::OnSceneChanged();
    EXPECT_EQ(store->initializeCalls, 2);
}

TEST(PurchaseManagerTest, ASubscriptionIsActiveForItsPaidPeriodAndTurnsAdsOff) {
    StoreWorld world;
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    auto store = world.UseFakeStore();
    EXPECT_FALSE(SubscriptionsManager::HasSubscription());
    EXPECT_TRUE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::subscription_weekly_1, UI::EScreenId::Subscription));
    store->CompletePurchase("subscription_weekly_1");
    EXPECT_TRUE(SubscriptionsManager::HasSubscription());
    EXPECT_TRUE(SubscriptionsManager::BoughtSubscription());
    // The weekly plan has the NO_ADS booster, so an active plan counts as having no ads although
    // the noads item was not bought.
    EXPECT_TRUE(ApplicationController::PlayerDataManager().HasNoAds());
    // The change is also announced as a game action, with the new state as its data.
    EXPECT_EQ(actions.LastData<bool>(EGameAction::Player_HasNoAds), true);

    // The test store does not renew: a week later the plan has ended (the boosters follow at the
    // next rebuild, a scene change).
    world.GetClock().SetLocalNow(engine::Clock::Now().AddDays(7.1));
    // The plan's end is judged against the clock at the moment of the question: 7.1 days is a
    // little over two hours past the week.
    EXPECT_FALSE(SubscriptionsManager::HasSubscription());
    // The no-ads state comes from the boosters built earlier, so it needs the rebuild before it
    // can turn false.
    InAppPurchasesManager::OnSceneChanged();
    EXPECT_FALSE(ApplicationController::PlayerDataManager().HasNoAds());
    // This tells whether a plan was bought at some time, so it stays true after the plan has run
    // out.
    EXPECT_TRUE(SubscriptionsManager::BoughtSubscription());
}

TEST(PurchaseManagerTest, ARemoteValueReceivedLaterIsMergedIntoTheCatalogue) {
    StoreWorld world;
    world.UseFakeStore(false);  // listening from the start; no store prices yet
    // This value arrives through the event, which shows that the manager is subscribed; the next
    // two are passed straight to its handler. The row repeats "consumable" because a pack without
    // it would turn non-consumable.
    RemoteConfigs::RemoteConfigController::onSetParameter.Invoke(
        RemoteConfigs::ERemoteConfigKey::shop_items, R"({"items": {"gold_1": {"price": "0,89 €", "consumable": true}}})");
    InAppPurchasesManager::OnSetRemoteParameterHandler(RemoteConfigs::ERemoteConfigKey::subscription_items,
                                                       R"({"items": {"subscription_yearly_1": {"price": "19 $"}}})");
    // The text would be a valid shop row, but its key belongs to neither the shop nor the plans,
    // so it must not be merged.
    InAppPurchasesManager::OnSetRemoteParameterHandler(RemoteConfigs::ERemoteConfigKey::inventory_items,
                                                       R"({"items": {"gold_2": {"price": "0 $"}}})");
    EXPECT_EQ(StoreWorld::Item(EInAppPurchaseItem::gold_1).Price(), "0,89 €");
    EXPECT_EQ(StoreWorld::Item(EInAppPurchaseItem::subscription_yearly_1).Price(), "19 $");
    // gold_2 still has its packed price, so the row sent under the inventory key was ignored.
    EXPECT_EQ(StoreWorld::Item(EInAppPurchaseItem::gold_2).Price(), "$4.99");
}

TEST(PurchaseManagerTest, APurchaseWhoseGameStoppedBeforeTheGrantIsDeliveredAtTheNextStartOnce) {
    // The process id in the name keeps test runs at the same time out of each other's folder;
    // clearing it first removes what an earlier process with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("pellow-store-restart-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    {
        // The inner block stands for the first run of the game. Its end destroys the world, and
        // the folder carries the purchase over to the next one.
        StoreWorld world;
        auto store = world.UseLocalStore(folder);
        // The player confirms; the game stops before the store hands the goods over.
        store->SetConfirmation([](const sdk::store::Product&, sdk::store::LocalTestStore::Answer answer) { answer(true); });
        const int coins = StoreWorld::Coins();
        EXPECT_TRUE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::gold_2, UI::EScreenId::Shop));
        // The purchase was accepted, but the goods have not been handed over when the run ends.
        EXPECT_EQ(StoreWorld::Coins(), coins);
    }
    // Run 0 is the first start after the stop and run 1 the one after it, both on the same folder.
    for (int run = 0; run < 2; ++run) {
        StoreWorld world;
        // The recorder and the coin count come before the store, because the delivery happens
        // while the store starts and would otherwise be missed.
        Heard heard;
        const int coins = StoreWorld::Coins();
        world.UseLocalStore(folder);
        // The first start after it delivers it, with no window; the next one has nothing to deliver.
        EXPECT_EQ(StoreWorld::Coins(), coins + (run == 0 ? 550 : 0)) << run;
        EXPECT_EQ(heard.succeeded.size(), run == 0 ? 1u : 0u) << run;
        // Checking the list again keeps a missing delivery at the failure reported above, instead
        // of reading the first element of an empty list.
        if (run == 0 && !heard.succeeded.empty()) {
            EXPECT_EQ(heard.succeeded[0].second, UI::EScreenId::None);
        }
    }
    std::filesystem::remove_all(folder);
}
