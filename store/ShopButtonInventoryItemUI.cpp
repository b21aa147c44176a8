/*
 * Shows or hides one count slot of a pack; hiding leaves the old text in place unseen.
 */
#include "store/ShopButtonInventoryItemUI.h"

#include "engine/core/GameObject.h"

namespace Vantor::Store {

void ShopButtonInventoryItemUI::SetRewardItem(const std::optional<RewardItem>& reward) {
    GetGameObject()->SetActive(reward.has_value());
    if (reward && _countText) _countText->SetText(std::to_string(reward->EntityCount()));
}

}  // namespace Vantor::Store
