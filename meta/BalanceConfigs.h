#pragma once
// The balance tables asset ("Configs/BalanceConfigs"), loaded once and read-only afterwards, with
// the lookups of tasks, chests and rewards. Every lookup scans its table; a random row is a
// uniform pick with the engine's shared generator.
#include <string>
#include <vector>

#include "foundation/ISingletonProjectConfigs.h"
#include "meta/BalanceModel.h"

namespace Vantor {

class BalanceConfigs : public ISingletonProjectConfigs<BalanceConfigs> {
public:
    const BalanceModel& Balance() const { return _balance; }
    void SetBalance(BalanceModel balance) { _balance = std::move(balance); }

    // At most `count` rows of the type, never two of one group (the rows without a group id make
    // one group), in the order drawn.
    std::vector<AchievementTaskModelPtr> GetRandomTasks(int count, EAchievementType type, bool onlyActives) const;
    std::vector<AchievementTaskModelPtr> GetTasks(EAchievementType type, bool onlyActives) const;
    std::vector<AchievementTaskModelPtr> GetTasks(EAchievementTaskItem item, EAchievementType type,
                                                  bool onlyActives) const;
    // A random row by uid (any active flag) or by id text; none for an empty id or no match.
    AchievementTaskModelPtr GetAchievement(const std::string& id, bool byUID, bool onlyActives) const;
    // The 0-based place of the row among all achievement rows of its kind; -1 when absent.
    int GetAchievementGetAchievementLevel(EAchievementTaskItem item, const std::string& uid) const;
    // A random reward row of the task row's reward id.
    RewardModelPtr GetReward(const AchievementTaskModel& task, bool onlyActives) const;
    // By uid the row of that uid, active or not; otherwise a random row of the pool (active rows
    // only with onlyActives). None for an empty id or no match.
    RewardModelPtr GetReward(const std::string& rewardId, bool byUID, bool onlyActives) const;
    // Whether a bonus link may grant the reward id (it is listed in LinkRewards).
    bool IsLinkReward(const std::string& rewardId) const;

private:
    BalanceModel _balance;
};

void from_json(const nlohmann::json& json, BalanceConfigs& configs);

}  // namespace Vantor
