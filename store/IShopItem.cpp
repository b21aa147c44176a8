#include "store/IShopItem.h"

namespace Vantor::Store {

std::string IShopItem::Price() const {
    if (_storeProductData && !_storeProductData->StorePriceLabel.empty()) return _storeProductData->StorePriceLabel;
    return _price;
}

}  // namespace Vantor::Store
