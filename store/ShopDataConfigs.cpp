/*
 * Fills and searches the catalogue. The asset is read first through from_json, which appends
 * items; remote texts then go through MergeInfo, which updates an item in place by its id or
 * appends a new one. Both kinds of item share the same template code, with the plan's extra fields
 * read in a compile-time branch. Lookups walk the shop items and then the plans and return raw
 * pointers, which the lists' shared pointers keep valid while the lists grow.
 */
#include "store/ShopDataConfigs.h"

#include "foundation/GameLog.h"
#include "store/IShopItemsModel.h"
#include "store/SubscriptionsManager.h"

namespace Vantor::Store {

namespace {

using Words::EInventoryItem;

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return EnumNames<EInAppPurchaseItem>::EqualsIgnoreCase(a, b);
}

// An empty store product id names no product (items without one must not match it).
bool SameStoreProductId(const IShopItem& item, const std::string& storeProductId) {
    // Without the empty check, a lookup with an empty id would return the first item that has no
    // store product id.
    return !storeProductId.empty() && EqualsIgnoreCase(item.StoreProductId(), storeProductId);
}

// Finds the row's item in the list, or appends a new one with the row's id; then applies the row.
template <typename Item, typename Model>
void MergeInfo(std::vector<std::shared_ptr<Item>>& list, const std::string& text, const char* caller) {
    // An empty text means no change, not an empty catalogue.
    if (text.empty()) return;
    IShopItemsModel<Model> model;
    try {
        // The whole text is parsed before the list is touched, so a parse that throws is logged
        // and leaves the catalogue as it was.
        model = IShopItemsModel<Model>::Parse(text);
    } catch (const std::exception& e) {
        GameLog::LogError("ShopDataConfigs -> {0} -> {1}", caller, e.what());
        return;
    }
    if (!model.Items) return;
    for (const auto& [itemId, row] : *model.Items) {
        std::shared_ptr<Item> item;
        for (const auto& existing : list)
            if (existing->ItemId() == itemId) {
                // The existing object is changed rather than replaced, so pointers handed out
                // earlier see the new data.
                item = existing;
                break;
            }
        if (!item) {
            item = std::make_shared<Item>();
            item->SetItemId(itemId);
            // Pushed before the next row is handled, so a second row with the same new id updates
            // this item instead of adding another.
            list.push_back(item);
        }
        item->SetShopItemInfo(row, true);
    }
}

// Asset counts: an array of {"item", "count"} in order, or an object (unknown names are skipped).
template <typename E, typename Entry>
std::vector<Entry> ReadAssetCounts(const nlohmann::json& row, const char* key) {
    std::vector<Entry> entries;
    const auto found = row.find(key);
    if (found == row.end()) return entries;
    const auto add = [&entries](const std::string& name, const nlohmann::json& count) {
        E value{};
        // A count that is no integer, or a name the enum table can't parse, drops this one entry
        // with a log line; the others are kept in order.
        if (count.is_number_integer() && EnumTable(E{}).ParseNameOrNumber(name, value, true))
            entries.emplace_back(value, count.get<int>());
        else
            GameLog::LogError("ShopDataConfigs -> unknown entry {0}", name);
    };
    if (found->is_array()) {
        // A missing "count" becomes a JSON null, which fails the integer check in `add`, so the
        // entry is skipped and not taken as 0.
        for (const auto& entry : *found)
            if (entry.is_object()) add(entry.value("item", std::string()), entry.value("count", nlohmann::json()));
    } else if (found->is_object()) {
        for (auto it = found->begin(); it != found->end(); ++it) add(it.key(), *it);
    }
    return entries;
}

// Reads the fields common to both kinds of item. False means the id is missing or unknown, and the
// caller then drops the row; the id is checked before the item is changed.
bool ReadAssetItem(const nlohmann::json& row, IShopItem& item) {
    EInAppPurchaseItem id = EInAppPurchaseItem::NONE;
    const auto idIt = row.find("itemId");
    // The id may be text or a number: dump() turns the number 12 into "12", so one parser handles
    // both.
    const std::string idText = idIt == row.end() ? std::string()
                               : idIt->is_string() ? idIt->get<std::string>()
                                                   : idIt->dump();
    if (idText.empty() || !EnumTable(EInAppPurchaseItem{}).ParseNameOrNumber(idText, id, true)) {
        GameLog::LogError("ShopDataConfigs -> unknown item {0}", idText);
        return false;
    }
    item.SetItemId(id);
    item.SetPrice(row.value("price", std::string()));
    item.SetDiscount(row.value("discount", 0));
    if (const auto ids = row.find("productIds"); ids != row.end() && ids->is_object()) {
        // Each platform is set on its own, so a row with just one of the keys adds no empty entry
        // for the other.
        if (ids->contains("Android")) item.ProductIds()[engine::RuntimePlatform::Android] = ids->value("Android", "");
        if (ids->contains("iPhone")) item.ProductIds()[engine::RuntimePlatform::IPhonePlayer] = ids->value("iPhone", "");
    }
    // A missing or other type text leaves the product type the item was created with.
    const std::string type = row.value("productType", std::string());
    if (type == "Consumable") item.SetProductType(sdk::store::ProductType::Consumable);
    else if (type == "Subscription") item.SetProductType(sdk::store::ProductType::Subscription);
    item.SetRewards(ReadAssetCounts<EInventoryItem, RewardItem>(row, "rewards"));
    return true;
}

template <typename Item>
std::vector<std::shared_ptr<Item>> ReadAssetList(const nlohmann::json& json, const char* key) {
    std::vector<std::shared_ptr<Item>> items;
    const auto list = json.find(key);
    if (list == json.end() || !list->is_array()) return items;
    for (const auto& row : *list) {
        if (!row.is_object()) continue;
        auto item = std::make_shared<Item>();
        // A row with a bad id is left out and the reading goes on, so one mistake doesn't lose the
        // rest of the list.
        if (!ReadAssetItem(row, *item)) continue;
        if constexpr (std::is_same_v<Item, SubscriptionItem>) {
            // Comes after ReadAssetItem so that a plan is a Subscription whatever its
            // "productType" says.
            item->SetProductType(sdk::store::ProductType::Subscription);
            item->SetDailyRewards(ReadAssetCounts<EInventoryItem, RewardItem>(row, "dailyRewards"));
            item->SetBoosters(ReadAssetCounts<EGameBooster, GameBoosterItem>(row, "boosters"));
            item->SetTrialPeriod(row.value("trialPeriod", 0));
            // A row without "subscriptionPeriod" ends with NotAvailable.
            IAP::ESubscriptionPeriod period = IAP::ESubscriptionPeriod::NotAvailable;
            if (const auto p = row.find("subscriptionPeriod"); p != row.end())
                EnumTable(period).ParseNameOrNumber(p->is_string() ? p->get<std::string>() : p->dump(), period, true);
            item->SetSubscriptionPeriod(period);
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

void ShopDataConfigs::SetShopInfo(const std::string& storeInfo) {
    MergeInfo<ShopItem, ShopItemModel>(_shopItems, storeInfo, "SetShopInfo");
}

void ShopDataConfigs::SetSubscriptionsInfo(const std::string& storeInfo) {
    MergeInfo<SubscriptionItem, SubscriptionItemModel>(_subscriptionItems, storeInfo, "SetSubscriptionsInfo");
    // Runs after the merge so that boosters worked out later use the new plans; it also runs when
    // the text was empty or failed to parse.
    SubscriptionsManager::UpdateGameBoosters(false, false);
}

// Returns the first match, or null for none. The caller must not delete the result, as the lists
// own it.
template <typename Predicate>
IShopItem* ShopDataConfigs::Find(Predicate predicate) const {
    for (const auto& item : _shopItems)
        if (predicate(*item)) return item.get();
    for (const auto& item : _subscriptionItems)
        if (predicate(*item)) return item.get();
    return nullptr;
}

IShopItem* ShopDataConfigs::GetStoreItemByItemId(EInAppPurchaseItem itemId) const {
    return Find([itemId](const IShopItem& item) { return item.ItemId() == itemId; });
}

IShopItem* ShopDataConfigs::GetStoreItemById(const std::string& id) const {
    return Find([&id](const IShopItem& item) { return EqualsIgnoreCase(ToString(item.ItemId()), id); });
}

IShopItem* ShopDataConfigs::GetStoreItemByStoreProductId(const std::string& storeProductId) const {
    return Find([&storeProductId](const IShopItem& item) { return SameStoreProductId(item, storeProductId); });
}

IShopItem* ShopDataConfigs::GetStoreItemByIds(const std::string& itemId, const std::string& storeProductId) const {
    return Find([&](const IShopItem& item) {
        // Either id is enough and list order decides: if the first item matches by store product
        // id and the fourth by item id, the first is returned.
        return EqualsIgnoreCase(ToString(item.ItemId()), itemId) || SameStoreProductId(item, storeProductId);
    });
}

void from_json(const nlohmann::json& json, ShopDataConfigs& configs) {
    // Appending doesn't look for an equal id; with duplicates in the asset, lookups and merges
    // reach the first one.
    for (auto& item : ReadAssetList<ShopItem>(json, "shopItems")) configs.AddShopItem(std::move(item));
    for (auto& item : ReadAssetList<SubscriptionItem>(json, "subscriptionItems")) configs.AddSubscriptionItem(std::move(item));
}

}  // namespace Vantor::Store
