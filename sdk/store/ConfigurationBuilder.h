#pragma once
// The products the game registers with the store before it initialises.
#include <map>
#include <string>
#include <vector>

#include "sdk/store/StoreTypes.h"

namespace sdk::store {

class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds);
    const std::vector<ProductDefinition>& Products() const { return _products; }

    // The prices a test store sells at; a real store ignores them.
    void SetTestProducts(std::vector<TestProduct> products) { _testProducts = std::move(products); }
    const std::vector<TestProduct>& TestProducts() const { return _testProducts; }

private:
    std::vector<ProductDefinition> _products;
    std::vector<TestProduct> _testProducts;
};

}  // namespace sdk::store
