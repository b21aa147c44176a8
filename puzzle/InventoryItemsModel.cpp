/*
 * Finds items in the inventory and converts it to and from JSON text; items are written in
 * ascending order of their enum value, because the map is sorted and ordered_json keeps insertion
 * order.
 */
#include "puzzle/InventoryItemsModel.h"
#include "foundation/DictionaryWithSpecialEnumKeyConverter.h"
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

// Returns null for a missing item instead of inserting one, as operator[] would.
InventoryItemModel* InventoryItemsModel::Find(EInventoryItem item) {
    const auto it = _items.find(item);
    return it == _items.end() ? nullptr : &it->second;
}

const InventoryItemModel* InventoryItemsModel::Find(EInventoryItem item) const {
    const auto it = _items.find(item);
    return it == _items.end() ? nullptr : &it->second;
}

std::string InventoryItemsModel::ToJson() const {
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    for (const auto& [item, model] : _items) items[ToString(item)] = model;
    return nlohmann::ordered_json{{"items", std::move(items)}}.dump();
}

InventoryItemsModel InventoryItemsModel::FromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    JsonFields::RequireObject(json, "an inventory");
    InventoryItemsModel model;
    // A missing "items" key, or a read that yields nothing, gives an empty inventory.
    if (const nlohmann::json* items = JsonFields::Find(json, "items"))
        if (auto read = DictionaryWithSpecialEnumKeyConverter<EInventoryItem>::Read<InventoryItemModel>(*items))
            model._items = std::move(*read);
    return model;
}

}  // namespace Vantor::Words
