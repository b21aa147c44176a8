#pragma once
// One transaction of the local test store. No money is taken by that store: a receipt only records
// that the player confirmed a test purchase and whether its goods were handed over.
#include <string>

namespace sdk::store {

struct StoreReceipt {
    enum class State { Approved, Finished };

    std::string transactionId;
    std::string productId;
    std::string storeSpecificId;
    double price = 0;
    std::string priceLabel;
    std::string currency;
    std::string time;  // UTC, ISO 8601
    State state = State::Approved;
};

}  // namespace sdk::store
