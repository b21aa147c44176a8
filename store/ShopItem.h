#pragma once
#include "store/BaseShopItem.h"
#include "store/ShopItemModel.h"

namespace Vantor::Store {

// Every catalogue item but the subscription plans.
class ShopItem : public BaseShopItem<ShopItemModel> {
public:
    using BaseShopItem<ShopItemModel>::BaseShopItem;

    // The common step, then the kind: consumable only when the row says "consumable": true.
    void SetShopItemInfo(const ShopItemModel& model, bool withProductIds) override;
};

}  // namespace Vantor::Store
