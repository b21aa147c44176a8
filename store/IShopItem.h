#pragma once
// A catalogue item: its id, configured price label, discount, store product id per platform,
// store product kind, the rewards a completed purchase grants, and the store's own data once the
// store has reported it.
#include <optional>
#include <string>
#include <vector>

#include "foundation/RuntimePlatformDictionary.h"
#include "meta/RewardItem.h"
#include "sdk/store/StoreTypes.h"
#include "store/EInAppPurchaseItem.h"
#include "store/StoreProductData.h"

namespace Vantor::Store {

class IShopItem {
public:
    IShopItem() = default;
    IShopItem(EInAppPurchaseItem itemId, std::string price, std::vector<RewardItem> rewards)
        : _itemId(itemId), _price(std::move(price)), _rewards(std::move(rewards)) {}
    virtual ~IShopItem() = default;

    // The platform whose product ids the game registers: the iPhone's on an iPhone, else the
    // Android ids (the desktop's test store stands in for the Android store).
    static engine::RuntimePlatform StorePlatform();

    virtual const std::vector<RewardItem>& GetRewards() const { return _rewards; }
    // The store's price label once known and not empty, else the configured one (may be empty).
    virtual std::string Price() const;
    virtual int Discount() const { return _discount; }
    virtual EInAppPurchaseItem ItemId() const { return _itemId; }
    // The product id of the running platform, resolved on first use and kept; empty when none.
    virtual std::string StoreProductId() const;
    virtual sdk::store::ProductType ProductType() const { return _productType; }
    virtual const std::optional<Vantor::Store::StoreProductData>& StoreProductData() const { return _storeProductData; }
    virtual void SetStoreProductData(std::optional<Vantor::Store::StoreProductData> data) {
        _storeProductData = std::move(data);
    }
    virtual void SetItemId(EInAppPurchaseItem itemId) { _itemId = itemId; }
    // The store's numeric price, else the number read from the display price ("." decimals only).
    virtual float GetPriceNumber() const;
    // Splits the display price into the text before the first number, the number and the rest.
    virtual bool TryGetPriceString(std::string& price, std::string& prefix, std::string& postfix) const;

    // Design data, as the catalogue asset and the remote rows set it.
    void SetPrice(std::string price) { _price = std::move(price); }
    void SetDiscount(int discount) { _discount = discount; }
    void SetProductType(sdk::store::ProductType type) { _productType = type; }
    void SetRewards(std::vector<RewardItem> rewards) { _rewards = std::move(rewards); }
    RuntimePlatformDictionary& ProductIds() { return _productIds; }
    const RuntimePlatformDictionary& ProductIds() const { return _productIds; }

private:
    EInAppPurchaseItem _itemId = EInAppPurchaseItem::NONE;
    std::string _price;
    int _discount = 0;
    RuntimePlatformDictionary _productIds;
    sdk::store::ProductType _productType = sdk::store::ProductType::NonConsumable;
    std::vector<RewardItem> _rewards;
    mutable std::string _currentProductId;
    std::optional<Vantor::Store::StoreProductData> _storeProductData;
};

}  // namespace Vantor::Store
