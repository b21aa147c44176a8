#pragma once
// The initialised store: its products, and purchases of them.
#include <string>
#include <vector>

#include "sdk/store/StoreTypes.h"

namespace sdk::store {

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<Product>& Products() const = 0;
    // The product of that id / store-specific id, or none.
    virtual const Product* WithID(const std::string& id) const;
    virtual const Product* WithStoreSpecificID(const std::string& storeSpecificId) const;
    // Starts a purchase; the listener hears how it ends.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Closes a purchase that the listener answered as pending, or a failed one.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

}  // namespace sdk::store
