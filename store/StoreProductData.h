#pragma once
// The store's data for one product, fixed when the store reports it at its start.
#include <string>

namespace Vantor::Store {

struct StoreProductData {
    std::string TransactionId;
    std::string StoreProductId;  // the store-specific id
    float StorePrice = 0;        // the localised price as a number
    std::string StorePriceLabel;
    std::string StoreCurrencyCode;  // ISO code
    std::string StoreTitle;
    std::string StoreDescription;

    // In the order the store reports them.
    static StoreProductData Create(std::string storeProductId, float price, std::string priceLabel,
                                   std::string currencyCode, std::string title, std::string description,
                                   std::string transactionId) {
        return {std::move(transactionId), std::move(storeProductId), price,
                std::move(priceLabel),    std::move(currencyCode),   std::move(title),
                std::move(description)};
    }
};

}  // namespace Vantor::Store
