/*
 * Sets the product kind after the common fields; a row without the flag makes the item
 * NonConsumable, even if it was consumable before.
 */
#include "store/ShopItem.h"

namespace Vantor::Store {

void ShopItem::SetShopItemInfo(const ShopItemModel& model, bool withProductIds) {
    BaseShopItem<ShopItemModel>::SetShopItemInfo(model, withProductIds);
    SetProductType(model.IsConsumable.value_or(false) ? sdk::store::ProductType::Consumable
                                                      : sdk::store::ProductType::NonConsumable);
}

}  // namespace Vantor::Store
