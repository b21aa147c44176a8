/*
 * Extends the count button by matching the item's rewards to the slots by inventory type.
 */
#include "store/ShopButtonWithItemsUI.h"

namespace Vantor::Store {

void ShopButtonWithItemsUI::SetShopInfo(const IShopItem* item) {
    ShopButtonWithCountUI::SetShopInfo(item);
    if (!item) return;
    for (auto& [inventoryItem, slot] : _inventoryItems) {
        if (!slot) continue;
        std::optional<RewardItem> found;
        for (const RewardItem& reward : item->GetRewards())
            if (reward.EntityType() == inventoryItem && reward.EntityCount() > 0) {
                found = reward;
                break;
            }
        // An empty result is passed on too, so a slot left from an earlier pack hides.
        slot->SetRewardItem(found);
    }
}

void ShopButtonWithItemsUI::SetStateAnimator(bool state) {
    ShopButtonWithCountUI::SetStateAnimator(state);
    // The base has enabled the animator by now; ids of 1 or less set no parameter.
    if (state && _packIdForAnimator > 1 && _animator) _animator->SetInteger(_packIdKeyAnimator, _packIdForAnimator);
}

}  // namespace Vantor::Store
