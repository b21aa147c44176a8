#pragma once
// The balance tables: the task table, the reward table and the reward ids that links may grant.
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
    // The reward ids (pools) a bonus link may grant; no other pool is given by a link.
    std::vector<std::string> LinkRewards;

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

// {"Tasks": [task rows], "Rewards": [reward rows], "LinkRewards": [reward ids]}; any key may be
// absent, and entries that are not texts are skipped.
void from_json(const nlohmann::json& json, BalanceModel& model);

}  // namespace Vantor
