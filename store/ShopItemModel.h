#pragma once
#include "store/IShopItemModel.h"

namespace Vantor::Store {

// A remote row of a shop item; adds "consumable".
class ShopItemModel : public IShopItemModel {
public:
    std::optional<bool> IsConsumable;

    void Read(const nlohmann::ordered_json& row);
};

}  // namespace Vantor::Store
