/*
 * Turns the store's enum values into fixed names and builds a first product from its definition.
 * Each name function has a return after its switch for a value outside the listed ones, such as
 * one cast from a number.
 */
#include "sdk/store/StoreTypes.h"

namespace sdk::store {

const char* ToString(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    return "NonConsumable";
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

Product ProductOf(const ProductDefinition& definition) {
    Product product;
    product.id = definition.id;
    product.type = definition.type;
    const auto storeId = definition.storeIds.find(GooglePlay);
    // A definition with the id gems and a GooglePlay entry gems_01 gets gems_01; without that
    // entry it gets gems. LocalTestStore matches test prices against this id, so a price must be
    // given under the same one.
    product.storeSpecificId = storeId != definition.storeIds.end() ? storeId->second : definition.id;
    return product;
}

}  // namespace sdk::store
