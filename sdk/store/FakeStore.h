#pragma once
// Scripted store for tests: it records what the game registers and starts, and answers only when
// the test says so.
#include <string>
#include <vector>

#include "sdk/store/IStore.h"

namespace sdk::store {

class FakeStore : public IStore {
public:
    int initializeCalls = 0;
    ConfigurationBuilder builder;              // the last registration
    std::vector<std::string> purchases;        // ids of started purchases, in order
    std::vector<std::string> confirmed;        // ids of ConfirmPendingPurchase calls
    std::vector<PurchaseProcessingResult> results;  // the listener's answers to completed purchases

    void Initialize(const ConfigurationBuilder& b, IStoreListener* listener) override;
    const std::vector<Product>& Products() const override { return products; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;

    // Answers the initialisation: every registered product for sale at `price` with `label`.
    void AnswerInitialized(double price = 0.99, const std::string& label = "0,99 €", const std::string& title = "");
    void AnswerInitializeFailed(InitializationFailureReason reason);
    // Completes / fails a purchase of a registered product (started or not). Without a transaction
    // id each completion gets a new one, as a store's purchases do; the same id delivers it again.
    void CompletePurchase(const std::string& id, const std::string& transactionId = "");
    void FailPurchase(const std::string& id, PurchaseFailureReason reason);

    std::vector<Product> products;
    IStoreListener* listener = nullptr;

private:
    int transactions_ = 0;
};

}  // namespace sdk::store
