/*
 * Answers lookups over the balance tables by scanning them in table order. Lookups for a single
 * row first collect every match and then let RandomOf choose one, while the list lookups return
 * the matches themselves. Results are shared pointers to the table's own rows, not copies, so
 * callers must not change them. Before from_json or SetBalance has filled the tables, lists come
 * back empty and single rows null.
 */
#include "meta/BalanceConfigs.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/CollectionExtensions.h"

namespace Vantor {

namespace {

// The upper bound of Range is exclusive: three rows give an index from 0 to 2. A single match
// still makes a draw, so even a lookup by uid uses the shared generator.
template <typename Row>
std::shared_ptr<Row> RandomOf(const std::vector<std::shared_ptr<Row>>& rows) {
    if (rows.empty()) return nullptr;
    return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

}  // namespace

std::vector<AchievementTaskModelPtr> BalanceConfigs::GetRandomTasks(int count, EAchievementType type,
                                                                    bool onlyActives) const {
    // Only this copy of the pointers is shuffled. The table must keep its order, because an
    // achievement's level is its place there.
    std::vector<AchievementTaskModelPtr> shuffled = _balance.Tasks;
    Extensions::CollectionExtensions::Shuffle(shuffled);
    std::vector<AchievementTaskModelPtr> taken;
    std::vector<std::string> groups;
    // Each pass takes the first fitting row whose group is still free. With count 3 and shuffled
    // groups A, A, B, the passes take the first A, then B, then nothing, so two rows return. A
    // count of 0 or less gives none.
    for (int pass = 0; pass < count; ++pass) {
        for (const auto& row : shuffled) {
            if (onlyActives && !row->Active()) continue;
            if (row->Type() != type) continue;
            if (std::find(taken.begin(), taken.end(), row) != taken.end()) continue;
            // Rows without a group id make one group together.
            if (std::find(groups.begin(), groups.end(), row->GroupId()) != groups.end()) continue;
            taken.push_back(row);
            groups.push_back(row->GroupId());
            break;
        }
    }
    return taken;
}

std::vector<AchievementTaskModelPtr> BalanceConfigs::GetTasks(EAchievementType type, bool onlyActives) const {
    std::vector<AchievementTaskModelPtr> rows;
    for (const auto& row : _balance.Tasks)
        if (row->Type() == type && (!onlyActives || row->Active())) rows.push_back(row);
    return rows;
}

std::vector<AchievementTaskModelPtr> BalanceConfigs::GetTasks(EAchievementTaskItem item, EAchievementType type,
                                                              bool onlyActives) const {
    std::vector<AchievementTaskModelPtr> rows = GetTasks(type, onlyActives);
    std::erase_if(rows, [item](const AchievementTaskModelPtr& row) { return row->AchievementId() != item; });
    return rows;
}

AchievementTaskModelPtr BalanceConfigs::GetAchievement(const std::string& id, bool byUID, bool onlyActives) const {
    if (id.empty()) return nullptr;
    std::vector<AchievementTaskModelPtr> rows;
    for (const auto& row : _balance.Tasks) {
        // The active check belongs to the id branch alone, as && binds tighter than ?:. A uid
        // therefore finds its row even when it is inactive and onlyActives is set.
        if (byUID ? row->UID() == id : row->AchievementIdText() == id && (!onlyActives || row->Active()))
            rows.push_back(row);
    }
    return RandomOf(rows);
}

// Inactive rows count too, so switching a row off does not shift the levels after it. If the first
// and third rows are of the kind and the second is not, the third row's place is 1.
int BalanceConfigs::GetAchievementGetAchievementLevel(EAchievementTaskItem item, const std::string& uid) const {
    int place = 0;
    for (const auto& row : _balance.Tasks) {
        if (row->AchievementId() != item || row->Type() != EAchievementType::achievement) continue;
        if (row->UID() == uid) return place;
        ++place;
    }
    return -1;
}

RewardModelPtr BalanceConfigs::GetReward(const AchievementTaskModel& task, bool onlyActives) const {
    std::vector<RewardModelPtr> rows;
    for (const auto& row : _balance.Rewards)
        if (row->RewardId() == task.RewardId() && (!onlyActives || row->Active())) rows.push_back(row);
    return RandomOf(rows);
}

RewardModelPtr BalanceConfigs::GetReward(const std::string& rewardId, bool byUID, bool onlyActives) const {
    if (rewardId.empty()) return nullptr;
    std::vector<RewardModelPtr> rows;
    for (const auto& row : _balance.Rewards) {
        // Rows that share a reward id form a pool, and the final draw is among the rows that pass
        // here.
        if (byUID ? row->UID() == rewardId : row->RewardId() == rewardId && (!onlyActives || row->Active()))
            rows.push_back(row);
    }
    return RandomOf(rows);
}

bool BalanceConfigs::IsLinkReward(const std::string& rewardId) const {
    const auto& ids = _balance.LinkRewards;
    return !rewardId.empty() && std::find(ids.begin(), ids.end(), rewardId) != ids.end();
}

// Replaces the whole balance; nothing of the earlier tables is merged in.
void from_json(const nlohmann::json& json, BalanceConfigs& configs) { configs.SetBalance(json.get<BalanceModel>()); }

}  // namespace Vantor
