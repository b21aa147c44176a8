#pragma once
// The balance tables: the task table and the reward table.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "meta/AchievementTaskModel.h"
#include "meta/RewardModel.h"

namespace Vantor {

using AchievementTaskModelPtr = std::shared_ptr<AchievementTaskModel>;

class BalanceModel {
public:
    std::vector<AchievementTaskModelPtr> Tasks;
    std::vector<RewardModelPtr> Rewards;

    // Checks of tables being imported; no game flow runs them.
    void CheckData();
    // Keeps the task rows with a uid, a task kind and a type.
    void CheckTasks();
    // Drops items of 0 or less, then keeps the rows with a uid, a reward id and an item.
    void CheckRewards();
    // False, with one problems line per table that lost rows ("RewardModel: a, b") logged as an
    // error, when rows of `oldBalance` are gone by uid; true without old tables or losses.
    bool CheckLostItems(const BalanceModel* oldBalance, std::optional<std::string>& problems) const;
};

// {"Tasks": [task rows], "Rewards": [reward rows]}; either key may be absent.
void from_json(const nlohmann::json& json, BalanceModel& model);

}  // namespace Vantor
