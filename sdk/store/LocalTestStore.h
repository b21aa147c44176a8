#pragma once
// The desktop's store: a local test store. It sells the products it is given prices for (the
// catalogue's, through the configuration builder), asks the player to confirm every purchase in a
// dialog that says it is a test purchase, keeps a receipt of each transaction in the data folder
// and hands each transaction's goods over exactly once: a transaction is finished when the
// listener answers Complete, and one left approved (the game stopped before the grant) is handed
// over at the next start. No money is ever taken. Made with std::make_shared (its answers come
// on later frames and are dropped once it is gone).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/store/IStore.h"
#include "sdk/store/ReceiptsFile.h"

namespace sdk::store {

class LocalTestStore : public IStore, public std::enable_shared_from_this<LocalTestStore> {
public:
    // Seconds from Initialize to the listener's answer.
    static constexpr float StartSeconds = 0.25f;
    // Seconds from a confirmation to the listener's ProcessPurchase.
    static constexpr float ProcessingSeconds = 0.5f;

    using Answer = std::function<void(bool confirmed)>;
    // Shows the test-purchase dialog for a product and calls `answer` once with the player's choice.
    using Confirmation = std::function<void(const Product& product, Answer answer)>;

    // `folder`: where the receipts are kept; the player's data folder when empty.
    explicit LocalTestStore(std::filesystem::path folder = {});

    void SetConfirmation(Confirmation confirmation) { _confirmation = std::move(confirmation); }
    bool HasConfirmation() const { return static_cast<bool>(_confirmation); }

    void Initialize(const ConfigurationBuilder& builder, IStoreListener* listener) override;
    const std::vector<Product>& Products() const override { return _products; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;

    bool IsStarted() const { return _started; }
    bool IsPurchasing() const { return _purchasing; }
    const ReceiptsFile& Receipts() const { return _receipts; }

private:
    void Start(ConfigurationBuilder builder);
    void OnAnswer(const std::string& productId, bool confirmed);
    void Deliver(const StoreReceipt& receipt);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    Product* Find(const std::string& id);
    // Runs `action` on a later frame while this store is still alive.
    void Later(float seconds, std::function<void(LocalTestStore&)> action);

    std::filesystem::path _folder;
    ReceiptsFile _receipts;
    IStoreListener* _listener = nullptr;
    Confirmation _confirmation;
    std::vector<Product> _products;
    bool _started = false;
    bool _purchasing = false;
    long long _answerToken = 0;  // the dialog answer that is still awaited
};

}  // namespace sdk::store
