#pragma once
#include <map>
#include <string>
#include "puzzle/EInventoryItem.h"
#include "puzzle/InventoryItemModel.h"

namespace Vantor::Words {

// An inventory: {"items": {"<item name or number>": item}}; written with member names.
class InventoryItemsModel {
public:
    using Items = std::map<EInventoryItem, InventoryItemModel>;

    Items& GetItems() { return _items; }
    const Items& GetItems() const { return _items; }
    InventoryItemModel* Find(EInventoryItem item);
    const InventoryItemModel* Find(EInventoryItem item) const;

    std::string ToJson() const;
    // Throws on a text that is not such an object, or two keys naming one item.
    static InventoryItemsModel FromJson(const std::string& text);

private:
    Items _items;
};

}  // namespace Vantor::Words
