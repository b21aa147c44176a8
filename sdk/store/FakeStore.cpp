/*
 * Separates starting a store action from its outcome: calls from the game are only recorded, and
 * the test triggers the listener callbacks later. The listener is a borrowed pointer, and without
 * one no callback is made.
 */
#include "sdk/store/FakeStore.h"

namespace sdk::store {

void FakeStore::Initialize(const ConfigurationBuilder& b, IStoreListener* l) {
    ++initializeCalls;
    // A copy, so later changes to the caller's builder do not reach the store.
    builder = b;
    listener = l;
}

void FakeStore::InitiatePurchase(const Product& product) { purchases.push_back(product.id); }

void FakeStore::ConfirmPendingPurchase(const Product& product) { confirmed.push_back(product.id); }

void FakeStore::AnswerInitialized(double price, const std::string& label, const std::string& title) {
    // The list is rebuilt from the registration, so product pointers obtained earlier become
    // invalid.
    products.clear();
    for (const ProductDefinition& definition : builder.Products()) {
        Product product = ProductOf(definition);
        product.availableToPurchase = true;
        product.metadata = {label, title.empty() ? definition.id : title, "", "EUR", price};
        products.push_back(std::move(product));
    }
    if (listener) listener->OnInitialized(*this);
}

void FakeStore::AnswerInitializeFailed(InitializationFailureReason reason) {
    if (listener) listener->OnInitializeFailed(reason);
}

void FakeStore::CompletePurchase(const std::string& id, const std::string& transactionId) {
    Product product;
    if (const Product* known = WithID(id)) product = *known;
    else product.id = id;
    // The id goes on a copy, leaving the listed product unchanged. The first two completions
    // without an id get fake-1 and fake-2; a given id does not advance the counter.
    product.transactionId = transactionId.empty() ? "fake-" + std::to_string(++transactions_) : transactionId;
    if (listener) results.push_back(listener->ProcessPurchase(product));
}

void FakeStore::FailPurchase(const std::string& id, PurchaseFailureReason reason) {
    Product product;
    if (const Product* known = WithID(id)) product = *known;
    else product.id = id;
    if (listener) listener->OnPurchaseFailed(product, reason);
}

}  // namespace sdk::store
