#pragma once
// The root of a remote catalogue text: {"items": {"<catalogue id>": row}}, rows in text order.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/EInAppPurchaseItem.h"
#include "store/IShopItemModel.h"
#include "store/ShopItemModel.h"
#include "store/SubscriptionItemModel.h"

namespace Vantor::Store {

template <typename Row>
class IShopItemsModel {
public:
    std::optional<std::vector<std::pair<EInAppPurchaseItem, Row>>> Items;

    // Reads the whole text; throws when it is not valid JSON or a key or value cannot be read.
    static IShopItemsModel Parse(const std::string& text) {
        const auto root = nlohmann::ordered_json::parse(text);
        IShopItemsModel model;
        if (!root.is_object()) return model;
        const auto items = root.find("items");
        if (items == root.end() || items->is_null()) return model;
        if (!items->is_object()) throw std::invalid_argument("\"items\" must be an object");
        model.Items.emplace();
        for (auto it = items->begin(); it != items->end(); ++it) {
            Row row;
            row.Read(*it);
            model.Items->emplace_back(IShopItemModel::ParseKey<EInAppPurchaseItem>(it.key()), std::move(row));
        }
        return model;
    }
};

using ShopItemsModel = IShopItemsModel<ShopItemModel>;
using SubscriptionItemsModel = IShopItemsModel<SubscriptionItemModel>;

}  // namespace Vantor::Store
