#pragma once
// The animated chest of a reward row: dresses itself in the look of the row's style, drives its
// animator (closed, idle, hidden, opening, open, hiding, changing), reports the lid opening
// ("invoke") and the end of an animation ("finish"), and plays the reward effects. It grants
// nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/AnimatorEventReceiver.h"
#include "meta/ChestRewardsItem.h"
#include "meta/ChestStyleItem.h"
#include "meta/EChestState.h"
#include "meta/RewardModel.h"
#include "meta/UIChestPartItem.h"

namespace Vantor {

class ChestController : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using Amounts = std::map<Words::EInventoryItem, int>;

    // Scene data.
    engine::Ref<engine::Animator> _chestAnimator;
    engine::Ref<Extensions::AnimatorEventReceiver> _chestAnimatorEventReceiver;
    std::vector<engine::Ref<UIChestPartItem>> _chestItems;
    std::vector<std::shared_ptr<ChestStyleItem>> _chestStyles;
    engine::Ref<engine::Transform> _rewardsItemRoot;
    std::string _rewardsItemPath;

    // Puts the chest in a state for a row without animation; with disableAnimator the animator
    // goes off one frame later.
    virtual void Initialize(EChestState state, const RewardModelPtr& row, bool disableAnimator);
    virtual void StopAnimatorDisable();
    virtual void StartAnimatorDisable();
    virtual void Show(bool idleAnim, Callback callback);
    virtual void ShowAndOpen(const RewardModelPtr& row, Callback callback, Callback finishCallback);
    virtual void Open(const RewardModelPtr& row, Callback openCallback, Callback finishCallback);
    // Opens for these amounts, keeping the look of the row held before.
    virtual void Open(const Amounts& rewards, Callback openCallback, Callback finishCallback);
    virtual void Open(Callback openCallback, Callback finishCallback);
    virtual void Hide(Callback callback);
    virtual void ChangeChest(const RewardModelPtr& row, bool idleAnim);
    virtual void SetRewards(const RewardModelPtr& row);
    virtual void SetChestStyle(const RewardModel& row);
    virtual void SetChestState(EChestState state);
    virtual void ResetChestAnimator();
    virtual void PlyRewardEffect(Callback invokeCallback, Callback finishCallback);
    virtual void PlayRewardTovinEffect(Callback finishCallback);
    virtual void OnChestAnimatorEventHandler(const std::string& name);
    // The reward effects of an opened chest, then callback.
    virtual void PlayRewardsChestEffects(Callback callback);

    const RewardModelPtr& Row() const { return _row; }
    const Amounts& Rewards() const { return _rewards; }
    // The look applied last; none before a row with a fitting look.
    const ChestStyleItem* CurrentStyle() const { return _currentStyle; }

    // The test operations of the view.
    void TestStyleGold();
    void TestOpenCoins();
    void TestOpenBoosters();
    void TestOpenCoinsAndBoosters();
    void TestOpenCoinsTovin();
    void TestShow();
    void TestHide();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine AnimatorDisableCoroutine(Callback callback);
    void EnableAnimator();
    static Amounts AmountsOf(const RewardModel& row);
    ChestRewardsItem* RewardsItem();

    engine::Ref<ChestRewardsItem> _rewardsItem;
    RewardModelPtr _row;
    Amounts _rewards;
    Callback _invokeCallback;
    Callback _finishCallback;
    engine::Coroutine _animatorDisable;
    const ChestStyleItem* _currentStyle = nullptr;
};

}  // namespace Vantor
