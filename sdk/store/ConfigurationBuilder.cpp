/*
 * Collects product registrations in call order; returning the builder itself lets calls be
 * chained. Repeated ids are not merged.
 */
#include "sdk/store/ConfigurationBuilder.h"

namespace sdk::store {

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type,
                                                       std::map<std::string, std::string> storeIds) {
    _products.push_back({std::move(id), type, std::move(storeIds)});
    return *this;
}

}  // namespace sdk::store
