/*
 * Resolves an item's product id and price, preferring the store's data over the configured price.
 * Display text comes from Price, which TryGetPriceString splits and GetPriceNumber falls back on.
 */
#include "store/IShopItem.h"

#include <charconv>
#include <regex>

namespace Vantor::Store {

// Anything but an iPhone, the editor included, uses the Android id.
engine::RuntimePlatform IShopItem::StorePlatform() {
    return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer ? engine::RuntimePlatform::IPhonePlayer
                                                                                   : engine::RuntimePlatform::Android;
}

std::string IShopItem::Price() const {
    if (_storeProductData && !_storeProductData->StorePriceLabel.empty()) return _storeProductData->StorePriceLabel;
    return _price;
}

std::string IShopItem::StoreProductId() const {
    // Looked up until an id is found, then kept; later changes to _productIds do not alter it.
    if (_currentProductId.empty()) _productIds.TryGetValue(StorePlatform(), _currentProductId);
    return _currentProductId;
}

bool IShopItem::TryGetPriceString(std::string& price, std::string& prefix, std::string& postfix) const {
    // The lazy first group stops at the first digit: "$4.99 USD" gives "$", "4.99" and " USD".
    static const std::regex pattern(R"(([\s\S]*?)(\d+[\.\,]?\d*)([\s\S]*?)($))");
    price.clear();
    prefix.clear();
    postfix.clear();
    const std::string display = Price();
    std::smatch match;
    if (display.empty() || !std::regex_search(display, match, pattern)) return false;
    prefix = match[1].str();
    price = match[2].str();
    postfix = match[3].str();
    return true;
}

float IShopItem::GetPriceNumber() const {
    const float storePrice = _storeProductData ? _storeProductData->StorePrice : 0.0f;
    // Zero counts as no store price, so the displayed text is parsed instead.
    if (storePrice != 0) return storePrice;
    std::string number, prefix, postfix;
    if (!TryGetPriceString(number, prefix, postfix)) return 0;
    float value = 0;
    const char* end = number.data() + number.size();
    const auto [ptr, error] = std::from_chars(number.data(), end, value);
    // The whole number text must parse; a partial read yields 0.
    return error == std::errc() && ptr == end ? value : 0.0f;
}

}  // namespace Vantor::Store
