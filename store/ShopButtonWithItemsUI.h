#pragma once
// A booster pack: price, the largest count and one slot per inventory item of the pack.
#include <map>
#include <string>

#include "store/ShopButtonInventoryItemUI.h"
#include "store/ShopButtonWithCountUI.h"

namespace Vantor::Store {

class ShopButtonWithItemsUI : public ShopButtonWithCountUI {
public:
    std::map<Words::EInventoryItem, engine::Ref<ShopButtonInventoryItemUI>> _inventoryItems;
    int _packIdForAnimator = 0;
    std::string _packIdKeyAnimator = "pack_id";

    void SetShopInfo(const IShopItem* item) override;
    void SetStateAnimator(bool state) override;
};

}  // namespace Vantor::Store
