/*
 * Finds products by scanning the implementation's own list; the returned pointer refers into that
 * list and holds only while it stays unchanged.
 */
#include "sdk/store/IStoreController.h"

namespace sdk::store {

const Product* IStoreController::WithID(const std::string& id) const {
    for (const Product& product : Products())
        if (product.id == id) return &product;
    return nullptr;
}

const Product* IStoreController::WithStoreSpecificID(const std::string& storeSpecificId) const {
    for (const Product& product : Products())
        if (product.storeSpecificId == storeSpecificId) return &product;
    return nullptr;
}

}  // namespace sdk::store
