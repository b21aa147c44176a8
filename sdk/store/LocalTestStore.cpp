/*
 * Runs a desktop store whose purchases the player confirms and whose transactions are recorded as
 * receipts, with the outcomes reported to one listener. Initialize schedules Start, which builds
 * the product list, reports success or failure and, on success, redelivers approved receipts.
 * InitiatePurchase opens the dialog, OnAnswer writes the receipt, and Deliver passes it to the
 * listener after a short delay. Initialize has to come first, because purchases are refused until
 * Start has set the started flag.
 */
#include "sdk/store/LocalTestStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"

namespace sdk::store {

namespace {
std::filesystem::path FolderOrData(std::filesystem::path folder) {
    return folder.empty() ? engine::Application::PersistentDataPath() : folder;
}
}  // namespace

LocalTestStore::LocalTestStore(std::filesystem::path folder) : _folder(std::move(folder)), _receipts(_folder) {}

// The timer holds only a weak pointer, so a waiting action neither keeps the store alive nor
// touches it once it is gone. weak_from_this gives an empty pointer when no shared_ptr owns the
// store, and the action is then dropped.
void LocalTestStore::Later(float seconds, std::function<void(LocalTestStore&)> action) {
    std::weak_ptr<LocalTestStore> self = weak_from_this();
    engine::Tweens::DelayedCall(seconds, [self, action = std::move(action)] {
        if (auto store = self.lock()) action(*store);
    }, true);
}

void LocalTestStore::Initialize(const ConfigurationBuilder& builder, IStoreListener* listener) {
    _listener = listener;
    _started = false;
    Later(StartSeconds, [builder](LocalTestStore& store) { store.Start(builder); });
}

void LocalTestStore::Start(ConfigurationBuilder builder) {
    // The data folder is read when the store starts, so a store made early follows the game's folder.
    _receipts = ReceiptsFile(FolderOrData(_folder));
    _receipts.Load();
    _products.clear();
    for (const ProductDefinition& definition : builder.Products()) {
        Product product = ProductOf(definition);
        // Only a product with a test price under the same store id goes on sale; the others stay
        // in the list, but InitiatePurchase refuses them.
        for (const TestProduct& priced : builder.TestProducts())
            if (priced.storeSpecificId == product.storeSpecificId) {
                product.metadata = priced.metadata;
                product.availableToPurchase = true;
            }
        _products.push_back(std::move(product));
    }
    if (!_listener) return;
    const bool anyForSale = std::any_of(_products.begin(), _products.end(),
                                        [](const Product& p) { return p.availableToPurchase; });
    if (!anyForSale) {
        _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    // Set before OnInitialized, so that the listener can start a purchase from inside that call.
    _started = true;
    engine::Debug::Log(fmt::format("Local test store -> started with {} products (test purchases, no money is taken)",
                                   _products.size()));
    _listener->OnInitialized(*this);
    // Transactions confirmed in an earlier run whose goods were not handed over yet.
    const std::vector<StoreReceipt> receipts = _receipts.Receipts();
    // The loop runs over a copy because the listener may confirm or buy during ProcessPurchase,
    // which changes the stored receipts.
    for (const StoreReceipt& receipt : receipts)
        if (receipt.state == StoreReceipt::State::Approved && Find(receipt.productId)) Deliver(receipt);
}

Product* LocalTestStore::Find(const std::string& id) {
    for (Product& product : _products)
        if (product.id == id) return &product;
    return nullptr;
}

void LocalTestStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Product failed;
    if (const Product* known = Find(productId)) failed = *known;
    else failed.id = productId;
    engine::Debug::Log(fmt::format("Local test store -> purchase of '{}' failed: {}", productId, ToString(reason)));
    if (_listener) _listener->OnPurchaseFailed(failed, reason);
}

void LocalTestStore::InitiatePurchase(const Product& requested) {
    const std::string id = requested.id;
    const Product* product = Find(id);
    PurchaseFailureReason refusal = PurchaseFailureReason::Unknown;
    bool refused = true;
    if (!_started || !_confirmation) refusal = PurchaseFailureReason::PurchasingUnavailable;
    else if (!product || !product->availableToPurchase) refusal = PurchaseFailureReason::ProductUnavailable;
    else if (_purchasing) refusal = PurchaseFailureReason::ExistingPurchasePending;
    else refused = false;
    if (refused) {
        // A refusal is reported through a delayed call, so the listener is not called back from
        // inside InitiatePurchase.
        Later(0, [id, refusal](LocalTestStore& store) { store.Fail(id, refusal); });
        return;
    }
    _purchasing = true;
    // Each purchase gets a new number: if this one is 1, OnAnswer moves the counter to 2, and a
    // second answer still carrying 1 no longer matches.
    const long long token = ++_answerToken;
    std::weak_ptr<LocalTestStore> self = weak_from_this();
    _confirmation(*product, [self, token, id](bool confirmed) {
        auto store = self.lock();
        // Each dialog answers once; a late or repeated answer is ignored.
        if (!store || store->_answerToken != token || !store->_purchasing) return;
        store->OnAnswer(id, confirmed);
    });
}

void LocalTestStore::OnAnswer(const std::string& productId, bool confirmed) {
    ++_answerToken;
    const Product* product = Find(productId);
    if (!confirmed || !product) {
        _purchasing = false;
        Fail(productId, confirmed ? PurchaseFailureReason::ProductUnavailable : PurchaseFailureReason::UserCancelled);
        return;
    }
    StoreReceipt receipt;
    receipt.productId = product->id;
    receipt.storeSpecificId = product->storeSpecificId;
    receipt.price = product->metadata.localizedPrice;
    receipt.priceLabel = product->metadata.localizedPriceString;
    receipt.currency = product->metadata.isoCurrencyCode;
    // Copied because Add returns a reference into a vector whose elements later adds can move.
    const StoreReceipt added = _receipts.Add(std::move(receipt));
    engine::Debug::Log(fmt::format("Local test store -> test purchase of '{}' confirmed, transaction {} (no money taken)",
                                   added.productId, added.transactionId));
    // The receipt is kept before the goods go out: a game stopped meanwhile gets them at its next start.
    Later(ProcessingSeconds, [added](LocalTestStore& store) {
        // Cleared first, so that the listener can start the next purchase from ProcessPurchase;
        // until then a new one gets ExistingPurchasePending.
        store._purchasing = false;
        store.Deliver(added);
    });
}

// A Pending answer leaves the receipt approved, so it is delivered again at the next start unless
// ConfirmPendingPurchase finishes it before. Without a matching product or a listener nothing is
// called, and the receipt stays approved too.
void LocalTestStore::Deliver(const StoreReceipt& receipt) {
    Product* product = Find(receipt.productId);
    if (!product || !_listener) return;
    product->transactionId = receipt.transactionId;
    const Product delivered = *product;
    if (_listener->ProcessPurchase(delivered) == PurchaseProcessingResult::Complete)
        _receipts.Finish(receipt.transactionId);
}

void LocalTestStore::ConfirmPendingPurchase(const Product& product) {
    if (!product.transactionId.empty()) _receipts.Finish(product.transactionId);
}

}  // namespace sdk::store
