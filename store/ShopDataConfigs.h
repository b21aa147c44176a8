#pragma once
// The catalogue asset ("Configs/ShopDataConfigs"): every item the game sells. It owns the items
// for the whole process; others hold references. Remote rows ("shop_items",
// "subscription_items") update items or append new ones; items are never removed.
#include <memory>
#include <string>
#include <vector>

#include "foundation/ISingletonProjectConfigs.h"
#include "store/IShopItem.h"
#include "store/ShopItem.h"
#include "store/SubscriptionItem.h"

namespace Vantor::Store {

class ShopDataConfigs : public ISingletonProjectConfigs<ShopDataConfigs> {
public:
    const std::vector<std::shared_ptr<ShopItem>>& ShopItems() const { return _shopItems; }
    const std::vector<std::shared_ptr<SubscriptionItem>>& SubscriptionItems() const { return _subscriptionItems; }

    // Merges a remote JSON text of "shop_items" into the shop items.
    void SetShopInfo(const std::string& storeInfo);
    // Merges "subscription_items" into the plans, then marks the plans' booster cache stale.
    void SetSubscriptionsInfo(const std::string& storeInfo);

    // Lookups: the shop items first, in order, then the plans; text compares ignore case.
    IShopItem* GetStoreItemByItemId(EInAppPurchaseItem itemId) const;
    IShopItem* GetStoreItemById(const std::string& id) const;
    IShopItem* GetStoreItemByStoreProductId(const std::string& storeProductId) const;
    IShopItem* GetStoreItemByIds(const std::string& itemId, const std::string& storeProductId) const;

    void AddShopItem(std::shared_ptr<ShopItem> item) { _shopItems.push_back(std::move(item)); }
    void AddSubscriptionItem(std::shared_ptr<SubscriptionItem> item) { _subscriptionItems.push_back(std::move(item)); }

private:
    template <typename Predicate>
    IShopItem* Find(Predicate predicate) const;

    std::vector<std::shared_ptr<ShopItem>> _shopItems;
    std::vector<std::shared_ptr<SubscriptionItem>> _subscriptionItems;
};

// The asset's shape is in docs/store.md: {"shopItems": [item], "subscriptionItems": [plan]}.
void from_json(const nlohmann::json& json, ShopDataConfigs& configs);

}  // namespace Vantor::Store
