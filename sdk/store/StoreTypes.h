#pragma once
// What the store package knows of a product and how it answers.
#include <map>
#include <string>

namespace sdk::store {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The listener's answer to a completed purchase.
enum class PurchaseProcessingResult { Complete, Pending };

const char* ToString(ProductType type);
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

// The store name under which the game registers its store-specific ids.
inline constexpr const char* GooglePlay = "GooglePlay";

// A product as the game registers it: its id, kind and store-specific ids by store name.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::NonConsumable;
    std::map<std::string, std::string> storeIds;
};

// The store's localised data of a product.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

struct Product {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::NonConsumable;
    bool availableToPurchase = false;
    std::string transactionId;  // the last transaction of the product; empty when none
    ProductMetadata metadata;
};

// What a test store sells a product at (a real store knows its own prices).
struct TestProduct {
    std::string storeSpecificId;
    ProductMetadata metadata;
};

// A product as the store first knows it from its definition: its desktop store id (the
// GooglePlay one, else the catalogue id), not for sale until the store prices it.
Product ProductOf(const ProductDefinition& definition);

}  // namespace sdk::store
