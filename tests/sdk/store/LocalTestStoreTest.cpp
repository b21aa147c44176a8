// The local test store: priced products, receipted purchases handed over once across restarts,
// refusals and unreadable receipts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "sdk/store/LocalTestStore.h"

using namespace sdk::store;

namespace {

// Records the store's answers; answers purchases with `result`.
struct Listener : IStoreListener {
    int initialized = 0;
    std::vector<InitializationFailureReason> initFailures;
    std::vector<Product> processed;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    // Complete lets the store finish the transaction. Pending leaves it open, to be handed over
    // again at the next start.
    PurchaseProcessingResult result = PurchaseProcessingResult::Complete;

    void OnInitialized(IStoreController&) override { ++initialized; }
    void OnInitializeFailed(InitializationFailureReason reason) override { initFailures.push_back(reason); }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        // The product is copied at the moment of the call, so its transaction id can still be
        // compared after the store is gone.
        processed.push_back(product);
        return result;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        failures.emplace_back(product.id, reason);
    }
};

// Products have two names: the game's own id, used for buying and in receipts, and the store's id,
// by which the test prices are looked up. "offer_9" has a store id but no price entry, so it is
// listed without being for sale.
ConfigurationBuilder Catalogue() {
    ConfigurationBuilder builder;
    builder.AddProduct("gold_1", ProductType::Consumable, {{GooglePlay, "shop.gold_1"}});
    builder.AddProduct("noads", ProductType::NonConsumable, {{GooglePlay, "shop.noads"}});
    builder.AddProduct("offer_9", ProductType::Consumable, {{GooglePlay, "shop.offer_9"}});  // no price: not for sale
    builder.SetTestProducts({{"shop.gold_1", {"$0.99", "Handful of coins", "", "USD", 0.99}},
                             {"shop.noads", {"$2.99", "No ads", "", "USD", 2.99}}});
    return builder;
}

class LocalTestStoreTest : public ::testing::Test {
protected:
    // A store as the game makes it at start-up, started; `confirm` answers its dialogs.
    std::shared_ptr<LocalTestStore> Start(Listener& listener) {
        auto store = std::make_shared<LocalTestStore>();
        // No dialog is shown. The product's title is noted and the answer function is kept, so the
        // test body decides when the player answers, and how.
        store->SetConfirmation([this](const Product& product, LocalTestStore::Answer answer) {
            asked.push_back(product.metadata.localizedTitle);
            pending = std::move(answer);
        });
        // The store gets the listener by address, so each test declares the listener before its
        // store and it outlives it.
        store->Initialize(Catalogue(), &listener);
        // The small extra time carries the world safely past the start delay, so on return the
        // store has already reported to the listener.
        world.Advance(LocalTestStore::StartSeconds + 0.05);
        return store;
    }

    // Plays one purchase through: open the dialog, answer it, wait out the processing. The id must
    // be in the catalogue, because the product is dereferenced unchecked.
    void Buy(LocalTestStore& store, const std::string& id, bool confirm) {
        store.InitiatePurchase(*store.WithID(id));
        ASSERT_TRUE(pending);
        auto answer = std::move(pending);
        // Emptied before the answer, so the check above cannot pass on an old dialog when a later
        // purchase opens none.
        pending = nullptr;
        answer(confirm);
        world.Advance(LocalTestStore::ProcessingSeconds + 0.05);
    }

    // Reads the receipts from disk and not from the store, so it sees what a restarted game would
    // see. A missing or broken file makes the parse throw.
    nlohmann::json ReceiptsJson() const {
        std::ifstream in(engine::Application::PersistentDataPath() / "store" / "receipts.json");
        return nlohmann::json::parse(in);
    }

    engine::testing::World world;
    std::vector<std::string> asked;
    LocalTestStore::Answer pending;
};

}  // namespace

TEST_F(LocalTestStoreTest, ItSellsThePricedProductsAfterAShortStart) {
    Listener listener;
    auto store = std::make_shared<LocalTestStore>();
    store->Initialize(Catalogue(), &listener);
    // Initialize answers later, once the start time has passed, never from within the call.
    EXPECT_EQ(listener.initialized, 0);
    world.Advance(LocalTestStore::StartSeconds + 0.05);
    EXPECT_EQ(listener.initialized, 1);
    // The unpriced product is counted too; it differs only in not being available to purchase.
    ASSERT_EQ(store->Products().size(), 3u);
    EXPECT_TRUE(store->WithID("gold_1")->availableToPurchase);
    EXPECT_EQ(store->WithStoreSpecificID("shop.noads")->metadata.localizedPriceString, "$2.99");
    EXPECT_FALSE(store->WithID("offer_9")->availableToPurchase);

    Listener nothing;
    auto empty = std::make_shared<LocalTestStore>();
    ConfigurationBuilder unpriced;
    unpriced.AddProduct("gold_1", ProductType::Consumable, {{GooglePlay, "shop.gold_1"}});
    // With no test prices nothing could be sold, and this is reported as a failed start instead of
    // an empty shop.
    empty->Initialize(unpriced, &nothing);
    world.Advance(LocalTestStore::StartSeconds + 0.05);
    EXPECT_EQ(nothing.initFailures, (std::vector<InitializationFailureReason>{InitializationFailureReason::NoProductsAvailable}));
}

TEST_F(LocalTestStoreTest, AConfirmedPurchaseIsReceiptedAndHandedOverOnceAlsoAfterARestart) {
    Listener listener;
    auto store = Start(listener);
    Buy(*store, "gold_1", true);
    // The dialog names the product by its title from the price table and not by its id.
    EXPECT_EQ(asked, (std::vector<std::string>{"Handful of coins"}));
    ASSERT_EQ(listener.processed.size(), 1u);
    const std::string transaction = listener.processed[0].transactionId;
    EXPECT_FALSE(transaction.empty());
    const auto receipts = ReceiptsJson();
    ASSERT_EQ(receipts["receipts"].size(), 1u);
    EXPECT_EQ(receipts["receipts"][0]["transactionId"], transaction);
    EXPECT_EQ(receipts["receipts"][0]["productId"], "gold_1");
    // The listener answered Complete, so the receipt is already closed in the file when the
    // purchase is over.
    EXPECT_EQ(receipts["receipts"][0]["state"], "finished");
    EXPECT_EQ(receipts["receipts"][0]["test"], true);

    // A second purchase of the same pack is a new transaction.
    Buy(*store, "gold_1", true);
    ASSERT_EQ(listener.processed.size(), 2u);
    EXPECT_NE(listener.processed[1].transactionId, transaction);

    // The game starts again over the same data folder: nothing is handed over again.
    store.reset();
    Listener restarted;
    auto again = Start(restarted);
    EXPECT_EQ(restarted.initialized, 1);
    EXPECT_TRUE(restarted.processed.empty());
}

TEST_F(LocalTestStoreTest, ATransactionLeftOpenIsHandedOverAtTheNextStartExactlyOnce) {
    Listener listener;
    listener.result = PurchaseProcessingResult::Pending;  // the game stopped before it granted the goods
    auto store = Start(listener);
    Buy(*store, "noads", true);
    // The purchase is written down as approved although the goods were not accepted. This is what
    // lets the next start find it.
    EXPECT_EQ(ReceiptsJson()["receipts"][0]["state"], "approved");
    const std::string transaction = listener.processed.at(0).transactionId;
    store.reset();

    Listener second;
    auto again = Start(second);
    ASSERT_EQ(second.processed.size(), 1u);
    EXPECT_EQ(second.processed[0].id, "noads");
    // The same transaction id comes back, so a game that had granted the goods after all can
    // recognise the repeat.
    EXPECT_EQ(second.processed[0].transactionId, transaction);
    // The second listener answers Complete, which closes the receipt; the third start therefore
    // hands over nothing.
    EXPECT_EQ(ReceiptsJson()["receipts"][0]["state"], "finished");
    again.reset();

    Listener third;
    auto last = Start(third);
    EXPECT_TRUE(third.processed.empty());
}

TEST_F(LocalTestStoreTest, RefusalsAndCancelsGrantNothingAndKeepNoReceipt) {
    Listener listener;
    auto store = Start(listener);
    store->InitiatePurchase(*store->WithID("gold_1"));
    store->InitiatePurchase(*store->WithID("noads"));  // while the first dialog is up
    store->InitiatePurchase(*store->WithID("offer_9"));
    Product unknown;
    unknown.id = "gold_77";
    store->InitiatePurchase(unknown);
    // Time passes while the first dialog is still unanswered, so the three refusals are reported
    // ahead of its cancel, in the order of the requests.
    world.Step(2);
    auto answer = std::move(pending);
    answer(false);
    // This late yes must be ignored. If it counted, the processing time below would bring a
    // purchase and a receipt for something the player had refused.
    answer(true);  // a dialog answers once
    world.Advance(LocalTestStore::ProcessingSeconds + 0.05);

    // "gold_1" was asked for first but comes last, since its outcome waited for the dialog. A
    // product the store has never heard of is refused with the same reason as one without a price.
    EXPECT_EQ(listener.failures, (std::vector<std::pair<std::string, PurchaseFailureReason>>{
                                     {"noads", PurchaseFailureReason::ExistingPurchasePending},
                                     {"offer_9", PurchaseFailureReason::ProductUnavailable},
                                     {"gold_77", PurchaseFailureReason::ProductUnavailable},
                                     {"gold_1", PurchaseFailureReason::UserCancelled}}));
    EXPECT_TRUE(listener.processed.empty());
    // The file is first written for a real purchase, so refusals alone do not create it.
    EXPECT_FALSE(std::filesystem::exists(engine::Application::PersistentDataPath() / "store" / "receipts.json"));

    // Without a dialog to ask, the store cannot sell.
    Listener silent;
    auto quiet = std::make_shared<LocalTestStore>();
    quiet->Initialize(Catalogue(), &silent);
    world.Advance(LocalTestStore::StartSeconds + 0.05);
    // The store started normally without a confirmation function. Only buying fails, and it must
    // fail, not go through unasked.
    quiet->InitiatePurchase(*quiet->WithID("gold_1"));
    world.Step(2);
    EXPECT_EQ(silent.failures, (std::vector<std::pair<std::string, PurchaseFailureReason>>{
                                   {"gold_1", PurchaseFailureReason::PurchasingUnavailable}}));
}

TEST_F(LocalTestStoreTest, AnUnreadableReceiptsFileIsSetAsideAndANewOneStarted) {
    const auto folder = engine::Application::PersistentDataPath() / "store";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "receipts.json") << "{ broken";
    Listener listener;
    auto store = Start(listener);
    // The broken text is renamed and not overwritten, so it can still be looked at, and the start
    // goes on as usual.
    EXPECT_TRUE(std::filesystem::exists(folder / "receipts.json.bad"));
    EXPECT_TRUE(world.HasLog("Local test store -> unreadable receipts set aside"));
    Buy(*store, "gold_1", true);
    // The new file holds just the purchase made after the start; nothing was salvaged from the
    // broken one.
    EXPECT_EQ(ReceiptsJson()["receipts"].size(), 1u);
}
