#pragma once
// The store's data for one product, fixed when the store reports it.
#include <string>

namespace Vantor::Store {

struct StoreProductData {
    std::string TransactionId;
    std::string StoreProductId;
    float StorePrice = 0;
    std::string StorePriceLabel;
    std::string StoreCurrencyCode;
    std::string StoreTitle;
    std::string StoreDescription;
};

}  // namespace Vantor::Store
