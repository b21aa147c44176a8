#include "store/ShopDataConfigs.h"

#include "foundation/GameLog.h"

namespace Vantor::Store {

namespace {

std::vector<IShopItemPtr> ReadItems(const nlohmann::json& json, const char* key) {
    std::vector<IShopItemPtr> items;
    const auto list = json.find(key);
    if (list == json.end() || !list->is_array()) return items;
    for (const auto& row : *list) {
        if (!row.is_object()) continue;
        EInAppPurchaseItem id = EInAppPurchaseItem::NONE;
        const auto idIt = row.find("itemId");
        if (idIt != row.end() && idIt->is_number_integer()) id = static_cast<EInAppPurchaseItem>(idIt->get<int>());
        else if (idIt == row.end() || !idIt->is_string() ||
                 !EnumTable(EInAppPurchaseItem{}).ParseNameOrNumber(idIt->get<std::string>(), id, true)) {
            GameLog::LogError("ShopDataConfigs -> unknown item {0}", idIt == row.end() ? std::string() : idIt->dump());
            continue;
        }
        std::vector<RewardItem> rewards;
        if (const auto r = row.find("rewards"); r != row.end() && r->is_object()) {
            for (auto it = r->begin(); it != r->end(); ++it) {
                Words::EInventoryItem item = Words::EInventoryItem::NONE;
                if (it->is_number_integer() &&
                    EnumTable(Words::EInventoryItem{}).ParseNameOrNumber(it.key(), item, true))
                    rewards.emplace_back(item, it->get<int>());
            }
        }
        auto shopItem = std::make_shared<IShopItem>(id, row.value("price", std::string()), std::move(rewards));
        shopItem->SetDiscount(row.value("discount", 0));
        items.push_back(std::move(shopItem));
    }
    return items;
}

}  // namespace

void ShopDataConfigs::SetItems(std::vector<IShopItemPtr> shopItems, std::vector<IShopItemPtr> subscriptionItems) {
    _shopItems = std::move(shopItems);
    _subscriptionItems = std::move(subscriptionItems);
}

IShopItem* ShopDataConfigs::GetStoreItemByItemId(EInAppPurchaseItem itemId) const {
    for (const auto* list : {&_shopItems, &_subscriptionItems})
        for (const auto& item : *list)
            if (item->ItemId() == itemId) return item.get();
    return nullptr;
}

IShopItem* ShopDataConfigs::GetStoreItemById(const std::string& id) const {
    for (const auto* list : {&_shopItems, &_subscriptionItems})
        for (const auto& item : *list)
            if (EnumNames<EInAppPurchaseItem>::EqualsIgnoreCase(ToString(item->ItemId()), id)) return item.get();
    return nullptr;
}

void from_json(const nlohmann::json& json, ShopDataConfigs& configs) {
    configs.SetItems(ReadItems(json, "shopItems"), ReadItems(json, "subscriptionItems"));
}

}  // namespace Vantor::Store
