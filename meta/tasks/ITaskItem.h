#pragma once
// One live daily task or achievement: a task row, the player's count on it, the reward row picked
// for it, and the completion and claim moments, each reported once per change.
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "foundation/EGameAction.h"
#include "meta/AchievementTaskModel.h"
#include "meta/RewardModel.h"
#include "meta/tasks/EAchievementTaskType.h"

namespace Vantor {

class ITaskItem {
public:
    using TaskEvent = engine::Event<ITaskItem*>;

    ITaskItem(std::shared_ptr<AchievementTaskModel> row, const RewardModelPtr& reward, EGameAction action);
    virtual ~ITaskItem() = default;
    ITaskItem(const ITaskItem&) = delete;
    ITaskItem& operator=(const ITaskItem&) = delete;

    TaskEvent onComplete;  // the task became complete
    TaskEvent onClaim;     // the task became claimed

    const std::shared_ptr<AchievementTaskModel>& Achievement() const { return _achievement; }
    const std::string& RewardUID() const { return _rewardUID; }
    // The integer an action must carry to count; none when any data counts.
    const std::optional<int>& ParamData() const { return _paramData; }
    EGameAction Action() const { return _action; }
    virtual EAchievementTaskType TaskType() const = 0;

    virtual int CurrentCount() const { return _currentCount; }
    virtual void SetCurrentCount(int value) { _currentCount = value; }
    virtual bool IsComplete() const { return _isComplete; }
    // false -> true raises onComplete; any other write only stores.
    virtual void SetIsComplete(bool value);
    // There is a row and `count` reaches its target.
    virtual bool IsWillComplete(int count) const;
    // 1 when complete, else count / target (0 without a usable target).
    virtual float CurrentProgress() const;
    virtual bool IsCollect() const { return _isCollect; }
    // false -> true raises onClaim; any other write only stores.
    virtual void SetIsCollect(bool value);
    virtual int SessionComplete() const { return _sessionComplete; }

    // A new row; the count stays and a count that already reaches its target completes at once.
    virtual void SetAchievement(std::shared_ptr<AchievementTaskModel> row);
    virtual void SetReward(std::string uid) { _rewardUID = std::move(uid); }
    // With isInit the count and the complete flag are stored silently.
    virtual void SetCount(int count, bool isInit);
    virtual void SetCollect(bool collect, bool isInit);
    virtual void SetSessionComplete(int session) { _sessionComplete = session; }
    virtual void CheckAction(EGameAction action, const std::any& data);
    virtual bool CanIncrement(EGameAction action, const std::any& data) const;
    virtual void IncCount(const std::any& data);
    virtual void IncCount(int count);
    // Completes a task that is not complete yet (true); false otherwise.
    virtual bool ForceComplete();

    bool IsDailyTask() const;
    bool IsAchievementTask() const;
    int Target() const { return _achievement ? _achievement->Count() : 0; }

protected:
    // Whether the action and its data are the ones this task counts (state aside).
    bool MatchesAction(EGameAction action, const std::any& data) const;
    // The integer carried by `data`, when it carries one.
    static std::optional<int> IntData(const std::any& data);

private:
    std::shared_ptr<AchievementTaskModel> _achievement;
    std::string _rewardUID;
    std::optional<int> _paramData;
    EGameAction _action = EGameAction::None;
    int _currentCount = 0;
    bool _isComplete = false;
    bool _isCollect = false;
    int _sessionComplete = 0;
};

using ITaskItemPtr = std::shared_ptr<ITaskItem>;

}  // namespace Vantor
