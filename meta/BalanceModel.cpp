/*
 * Reads the balance tables from JSON, filters out unusable rows and reports rows that vanished
 * between two versions of the tables. Reading skips task and link entries of the wrong JSON kind
 * but does not call CheckData, so a task without a uid stays until that check is run.
 * CheckLostItems only compares and logs; it changes neither balance.
 */
#include "meta/BalanceModel.h"

#include <algorithm>

#include "foundation/GameLog.h"
#include "meta/RewardsConverter.h"

namespace Vantor {

namespace {

// Rows are matched by uid alone, so a row with a changed uid counts as lost, while one with other
// changed values does not. The result keeps the old table's order.
template <typename Row>
std::vector<std::string> LostUids(const std::vector<std::shared_ptr<Row>>& oldRows,
                                  const std::vector<std::shared_ptr<Row>>& newRows) {
    std::vector<std::string> lost;
    for (const auto& row : oldRows) {
        const bool kept = std::any_of(newRows.begin(), newRows.end(),
                                      [&row](const auto& other) { return other->UID() == row->UID(); });
        if (!kept) lost.push_back(row->UID());
    }
    return lost;
}

void AddProblems(std::string& text, const char* typeName, const std::vector<std::string>& uids) {
    if (uids.empty()) return;
    // The line break goes only between tables: losses in both give two lines, a loss in one gives
    // a single line with no break.
    if (!text.empty()) text += '\n';
    text += typeName;
    text += ": ";
    for (size_t i = 0; i < uids.size(); ++i) text += (i ? ", " : "") + uids[i];
}

}  // namespace

void BalanceModel::CheckData() {
    CheckTasks();
    CheckRewards();
}

void BalanceModel::CheckTasks() {
    std::erase_if(Tasks, [](const AchievementTaskModelPtr& row) {
        return row->UID().empty() || row->AchievementId() == EAchievementTaskItem::none ||
               row->Type() == EAchievementType::none;
    });
}

void BalanceModel::CheckRewards() {
    // Each row drops its bad items first. In the reverse order a row that loses its last item here
    // would stay in the table with nothing to give.
    for (const auto& row : Rewards) row->CheckData();
    std::erase_if(Rewards, [](const RewardModelPtr& row) {
        return row->UID().empty() || row->RewardId().empty() || row->RewardItems.empty();
    });
}

bool BalanceModel::CheckLostItems(const BalanceModel* oldBalance, std::optional<std::string>& problems) const {
    // Clears a message left by an earlier call, so the caller finds text here only when this check
    // fails.
    problems.reset();
    if (!oldBalance) return true;
    std::string text;
    AddProblems(text, "AchievementTaskModel", LostUids(oldBalance->Tasks, Tasks));
    AddProblems(text, "RewardModel", LostUids(oldBalance->Rewards, Rewards));
    if (text.empty()) return true;
    problems = text;
    GameLog::LogError("{0}", text);
    return false;
}

void from_json(const nlohmann::json& json, BalanceModel& model) {
    // Starts from empty tables, so an absent key leaves its table empty instead of keeping old
    // rows.
    model = BalanceModel{};
    if (const auto tasks = json.find("Tasks"); tasks != json.end() && tasks->is_array())
        for (const auto& element : *tasks)
            if (element.is_object()) model.Tasks.push_back(std::make_shared<AchievementTaskModel>(element.get<AchievementTaskModel>()));
    if (const auto rewards = json.find("Rewards"); rewards != json.end()) model.Rewards = RewardsConverter::Read(*rewards);
    if (const auto links = json.find("LinkRewards"); links != json.end() && links->is_array())
        for (const auto& id : *links)
            if (id.is_string() && !id.get_ref<const std::string&>().empty())
                model.LinkRewards.push_back(id.get<std::string>());
}

}  // namespace Vantor
