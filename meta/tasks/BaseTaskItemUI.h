#pragma once
// One task row: the task's name, its progress bar, a claim button once complete, a "done" mark
// once claimed, and the chest that the claim opens.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/RewardModel.h"
#include "meta/tasks/ITaskItem.h"

namespace Vantor {

class UIChestOpenScreen;

class BaseTaskItemUI : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Scene data.
    engine::Ref<engine::Text> _nameText;
    engine::Color _progressColor = engine::Color::White();
    engine::Color _completedColor = engine::Color::White();
    engine::Color _collectedColor = engine::Color::White();
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::GameObject> _buttonPanel;
    engine::Ref<engine::GameObject> _collectedPanel;
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::GameObject> _progressPanel;
    engine::Ref<engine::GameObject> _chestImage;
    engine::Ref<engine::GameObject> _chestShadowImage;
    engine::Ref<engine::Text> _rewardText;  // optional: the coins of the task's reward row

    const ITaskItemPtr& Task() const { return _task; }

    // Binds the row to a task and draws it.
    virtual void SetAchievements(const ITaskItemPtr& task);
    virtual void UpdateAchievementData(const ITaskItemPtr& task, bool withAnimations);
    virtual void SetChest(const ITaskItem& task);
    virtual void SetTaskName(const ITaskItem& task);
    virtual void SetProgress(const ITaskItem& task, bool withAnimations);
    // The claim button: only for a task that is complete and not claimed.
    virtual void OnButtonClick();
    // Opens the chest popup on the task's reward row; the task is claimed there, after the grant.
    // Without a row nothing is granted or opened and the task stays claimable (error logged).
    virtual void ClaimAchievementReward(const ITaskItemPtr& task);
    // The chest popup on a row: `onClaim` runs at its claim after the grant, `callback` when its
    // effects end. The popup, or none when there is none.
    virtual UIChestOpenScreen* OpenChest(const RewardModelPtr& row, Callback callback, Callback onClaim);
    // Test operation: publishes the task's own action with its param data.
    virtual void Increment();

    // The task's name in the current language, its target in place of {COUNT}.
    static std::string TaskName(const ITaskItem& task);
    // The reward row a claim opens: by the task's reward uid when it has items, else a random
    // active row of the task row's pool; none when neither exists.
    static RewardModelPtr ClaimRow(const ITaskItem& task);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ITaskItemPtr _task;
};

}  // namespace Vantor
