/*
 * Adds a count beside the price, taken from the item's largest reward, or 0 when no reward counts.
 */
#include "store/ShopButtonWithCountUI.h"

namespace Vantor::Store {

void ShopButtonWithCountUI::SetShopInfo(const IShopItem* item) {
    if (!item) return;
    ShopButtonUI::SetShopInfo(item);
    if (_countText) _countText->SetText(std::to_string(GetRewardCount(*item)));
}

int ShopButtonWithCountUI::GetRewardCount(const IShopItem& item) const {
    const auto reward = GetRewardItem(item, false);
    return reward ? reward->EntityCount() : 0;
}

std::optional<RewardItem> ShopButtonWithCountUI::GetRewardItem(const IShopItem& item, bool first) const {
    std::optional<RewardItem> best;
    for (const RewardItem& reward : item.GetRewards()) {
        if (reward.EntityCount() <= 0) continue;
        if (first) return reward;
        // Strictly larger, so the earliest of equal counts stays: 0, 5, 8, 8 gives the first 8,
        // while `first` would give 5.
        if (!best || reward.EntityCount() > best->EntityCount()) best = reward;
    }
    return best;
}

}  // namespace Vantor::Store
