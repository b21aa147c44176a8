#pragma once
// The catalogue asset ("Configs/ShopDataConfigs"): every item the game sells. It owns the items
// for the whole process; others hold references.
#include <memory>
#include <string>
#include <vector>

#include "foundation/ISingletonProjectConfigs.h"
#include "store/IShopItem.h"

namespace Vantor::Store {

using IShopItemPtr = std::shared_ptr<IShopItem>;

class ShopDataConfigs : public ISingletonProjectConfigs<ShopDataConfigs> {
public:
    const std::vector<IShopItemPtr>& ShopItems() const { return _shopItems; }
    const std::vector<IShopItemPtr>& SubscriptionItems() const { return _subscriptionItems; }
    void SetItems(std::vector<IShopItemPtr> shopItems, std::vector<IShopItemPtr> subscriptionItems);

    // The first item with that id, or none.
    IShopItem* GetStoreItemByItemId(EInAppPurchaseItem itemId) const;
    // The first item whose id name equals the text, ignoring case, or none.
    IShopItem* GetStoreItemById(const std::string& id) const;

private:
    std::vector<IShopItemPtr> _shopItems;
    std::vector<IShopItemPtr> _subscriptionItems;
};

// {"shopItems": [item], "subscriptionItems": [item]}; an item is {"itemId": name or number,
// "price": text, "discount": int, "rewards": {"<EInventoryItem name>": count}}.
void from_json(const nlohmann::json& json, ShopDataConfigs& configs);

}  // namespace Vantor::Store
