/*
 * Counts matching game actions towards a task's target and reports completion and claiming. An
 * action passes CheckAction, CanIncrement and MatchesAction, then IncCount adds to the count and
 * SetCount recomputes the complete flag, which may raise onComplete. Restoring saved progress
 * takes the isInit path, which sets the same fields without events.
 */
#include "meta/tasks/ITaskItem.h"

#include <algorithm>
#include <limits>

namespace Vantor {

namespace {

// Gives the integer an action has to carry for this row, or none when the row has no such
// condition.
std::optional<int> ParamDataOf(const AchievementTaskModel* row) {
    if (!row) return std::nullopt;
    switch (row->AchievementId()) {
        case EAchievementTaskItem::n_levels_no_mistake: return 0;  // the mistakes of a won level
        case EAchievementTaskItem::collect_n_2_combo: return 2;    // the word streak
        case EAchievementTaskItem::collect_n_3_combo: return 3;
        case EAchievementTaskItem::collect_n_4_combo: return 4;
        default: return std::nullopt;
    }
}

// Adds in a wider type and clamps, so the largest int plus 1 stays the largest int and a full
// count can't wrap to a negative one.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

// The parameter is derived from _achievement, which works because that member is declared, and so
// initialized, before _paramData.
ITaskItem::ITaskItem(std::shared_ptr<AchievementTaskModel> row, const RewardModelPtr& reward, EGameAction action)
    : _achievement(std::move(row)), _rewardUID(reward ? reward->UID() : std::string()),
      _paramData(ParamDataOf(_achievement.get())), _action(action) {}

void ITaskItem::SetIsComplete(bool value) {
    const bool raise = value && !_isComplete;
    // Stored before the event, so a listener that asks the task already sees it complete.
    _isComplete = value;
    if (raise) onComplete.Invoke(this);
}

// Without a row a task never completes, whatever its count.
bool ITaskItem::IsWillComplete(int count) const { return _achievement && count >= _achievement->Count(); }

float ITaskItem::CurrentProgress() const {
    if (IsComplete()) return 1.0f;
    const int target = Target();
    if (target <= 0) return 0.0f;
    return static_cast<float>(CurrentCount()) / static_cast<float>(target);
}

void ITaskItem::SetIsCollect(bool value) {
    const bool raise = value && !_isCollect;
    _isCollect = value;
    if (raise) onClaim.Invoke(this);
}

void ITaskItem::SetAchievement(std::shared_ptr<AchievementTaskModel> row) {
    _achievement = std::move(row);
    // Lowering the flag first lets onComplete fire again for the new row: with a count of 5, a new
    // target of 3 raises it, while a target of 10 leaves the task open.
    _isComplete = false;
    SetIsComplete(IsWillComplete(CurrentCount()));
}

void ITaskItem::SetCount(int count, bool isInit) {
    SetCurrentCount(count);
    if (isInit)
        _isComplete = IsWillComplete(count);
    else
        SetIsComplete(IsWillComplete(count));
}

void ITaskItem::SetCollect(bool collect, bool isInit) {
    if (isInit)
        _isCollect = collect;
    else
        SetIsCollect(collect);
}

void ITaskItem::CheckAction(EGameAction action, const std::any& data) {
    if (CanIncrement(action, data)) IncCount(data);
}

bool ITaskItem::MatchesAction(EGameAction action, const std::any& data) const {
    if (action != _action) return false;
    // Data without an int yields none, which never equals a set parameter. A task with parameter 3
    // ignores actions carrying 2 or 4.
    if (_paramData) return IntData(data) == _paramData;
    return true;
}

bool ITaskItem::CanIncrement(EGameAction action, const std::any& data) const {
    // A completed or claimed task stops counting, so its count stays where it was.
    return !IsComplete() && !IsCollect() && MatchesAction(action, data);
}

void ITaskItem::IncCount(const std::any&) { IncCount(1); }

void ITaskItem::IncCount(int count) { SetCount(SaturatingAdd(CurrentCount(), count), false); }

bool ITaskItem::ForceComplete() {
    if (IsComplete() || !_achievement) return false;
    // Raises the count to the target but never lowers it, and goes through SetCount so that
    // onComplete fires as in normal play.
    SetCount(std::max(Target(), CurrentCount()), false);
    return IsComplete();
}

bool ITaskItem::IsDailyTask() const { return _achievement && _achievement->Type() == EAchievementType::daily; }

bool ITaskItem::IsAchievementTask() const {
    return _achievement && _achievement->Type() == EAchievementType::achievement;
}

std::optional<int> ITaskItem::IntData(const std::any& data) {
    // The cast matches the exact type: a long or an enum value counts as no integer.
    if (const int* value = std::any_cast<int>(&data)) return *value;
    return std::nullopt;
}

}  // namespace Vantor
