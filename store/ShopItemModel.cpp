/*
 * Reads the common fields, then the flag; a missing or null flag leaves IsConsumable unset or
 * unchanged.
 */
#include "store/ShopItemModel.h"

namespace Vantor::Store {

void ShopItemModel::Read(const nlohmann::ordered_json& row) {
    ReadCommon(row);
    if (const auto consumable = row.find("consumable"); consumable != row.end() && !consumable->is_null())
        IsConsumable = consumable->get<bool>();
}

}  // namespace Vantor::Store
