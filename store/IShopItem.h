#pragma once
// A catalogue item: its id, configured price label, discount, store product id, and the rewards a
// completed purchase grants; the store's own data once the store has reported it.
#include <optional>
#include <string>
#include <vector>

#include "meta/RewardItem.h"
#include "store/EInAppPurchaseItem.h"
#include "store/StoreProductData.h"

namespace Vantor::Store {

class IShopItem {
public:
    IShopItem() = default;
    IShopItem(EInAppPurchaseItem itemId, std::string price, std::vector<RewardItem> rewards)
        : _itemId(itemId), _price(std::move(price)), _rewards(std::move(rewards)) {}
    virtual ~IShopItem() = default;

    virtual const std::vector<RewardItem>& GetRewards() const { return _rewards; }
    // The store's price label once known, else the configured one.
    virtual std::string Price() const;
    virtual int Discount() const { return _discount; }
    virtual EInAppPurchaseItem ItemId() const { return _itemId; }
    virtual const std::optional<Vantor::Store::StoreProductData>& StoreProductData() const { return _storeProductData; }
    virtual void SetStoreProductData(std::optional<Vantor::Store::StoreProductData> data) {
        _storeProductData = std::move(data);
    }
    virtual void SetItemId(EInAppPurchaseItem itemId) { _itemId = itemId; }
    void SetDiscount(int discount) { _discount = discount; }

private:
    EInAppPurchaseItem _itemId = EInAppPurchaseItem::NONE;
    std::string _price;
    int _discount = 0;
    std::vector<RewardItem> _rewards;
    std::optional<Vantor::Store::StoreProductData> _storeProductData;
};

}  // namespace Vantor::Store
