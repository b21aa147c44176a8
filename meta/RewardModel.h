#pragma once
// One reward row of the balance tables: a unique uid, the reward id naming its pool of
// alternative rows, whether it takes part in random picks, the chest's look and its items.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "meta/EChestStyle.h"
#include "meta/RewardItem.h"

namespace Vantor {

class RewardModel {
public:
    RewardModel() = default;
    RewardModel(std::string uid, std::string rewardId, EChestStyle style);
    RewardModel(std::string uid, std::string rewardId, EChestStyle style, std::vector<RewardItem> items);
    RewardModel(std::string uid, std::string rewardId, EChestStyle style, const std::map<Words::EInventoryItem, int>& items);

    const std::string& UID() const { return _uid; }
    const std::string& RewardId() const { return _rewardId; }
    bool Active() const { return _active; }
    void SetActive(bool value) { _active = value; }
    EChestStyle Style() const { return _style; }

    // Drops the items whose count is 0 or less.
    void CheckData();

    std::vector<RewardItem> RewardItems;

private:
    std::string _uid;
    std::string _rewardId;
    bool _active = false;
    EChestStyle _style = EChestStyle::NONE;
};

using RewardModelPtr = std::shared_ptr<RewardModel>;

}  // namespace Vantor
