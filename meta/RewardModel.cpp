/*
 * Builds reward rows without items, from a ready list or from an item-to-count map. New rows start
 * inactive, and counts are kept as given until CheckData is called.
 */
#include "meta/RewardModel.h"

#include <algorithm>

namespace Vantor {

RewardModel::RewardModel(std::string uid, std::string rewardId, EChestStyle style)
    : _uid(std::move(uid)), _rewardId(std::move(rewardId)), _style(style) {}

RewardModel::RewardModel(std::string uid, std::string rewardId, EChestStyle style, std::vector<RewardItem> items)
    : RewardItems(std::move(items)), _uid(std::move(uid)), _rewardId(std::move(rewardId)), _style(style) {}

RewardModel::RewardModel(std::string uid, std::string rewardId, EChestStyle style,
                         const std::map<Words::EInventoryItem, int>& items)
    : RewardModel(std::move(uid), std::move(rewardId), style) {
    // Map keys are unique, so each item gets one entry, in the map's key order.
    for (const auto& [item, count] : items) RewardItems.emplace_back(item, count);
}

void RewardModel::CheckData() {
    std::erase_if(RewardItems, [](const RewardItem& item) { return item.EntityCount() <= 0; });
}

}  // namespace Vantor
