/*
 * Drives the chest's animator and turns its events into callbacks. The showing, opening and
 * changing methods store a callback, then set animator flags or triggers; when the event receiver
 * later reports "invoke" or "finish", OnChestAnimatorEventHandler runs the stored callback once.
 * The row in _row decides the look and the amounts in _rewards feed the effects, and the two can
 * be set independently. Opening does not start the effects: that takes a call of
 * PlayRewardsChestEffects, which has the effect object created when it is first needed.
 */
#include "meta/ChestController.h"

#include "engine/platform/Resources.h"

namespace Vantor {

using Words::EInventoryItem;

void ChestController::Awake() {
    if (_chestAnimatorEventReceiver)
        _chestAnimatorEventReceiver->onEvent.Add(this, &ChestController::OnChestAnimatorEventHandler);
}

void ChestController::OnDestroy() {
    if (_chestAnimatorEventReceiver)
        _chestAnimatorEventReceiver->onEvent.Remove(this, &ChestController::OnChestAnimatorEventHandler);
}

void ChestController::OnDisable() {
    // The effect object lives only while the chest's screen is open.
    if (_rewardsItem) engine::Object::Destroy(_rewardsItem->GetGameObject());
    // Cleared so that the next RewardsItem call creates a fresh object.
    _rewardsItem = nullptr;
}

// Adds up entries of the same type: two coin entries of 50 and 25 become one amount of 75.
ChestController::Amounts ChestController::AmountsOf(const RewardModel& row) {
    Amounts amounts;
    for (const auto& item : row.RewardItems) amounts[item.EntityType()] += item.EntityCount();
    return amounts;
}

void ChestController::EnableAnimator() {
    // A switch-off still waiting for its frame would otherwise stop the animation that is about to
    // start.
    StopAnimatorDisable();
    if (_chestAnimator) _chestAnimator->SetEnabled(true);
}

void ChestController::ResetChestAnimator() {
    if (!_chestAnimator) return;
    EnableAnimator();
    // Triggers stay set until a transition uses them, so one left by an interrupted animation
    // could fire in the next one.
    _chestAnimator->ResetTrigger("hide");
    _chestAnimator->ResetTrigger("show");
    _chestAnimator->SetBool("open", false);
    _chestAnimator->SetBool("idle", false);
}

void ChestController::Initialize(EChestState state, const RewardModelPtr& row, bool disableAnimator) {
    ResetChestAnimator();
    SetRewards(row);
    // Drops the callback of an earlier animation, so that its caller is not told about this one.
    _finishCallback = nullptr;
    SetChestState(state);
    // Has to follow SetChestState, whose reset cancels any pending switch-off.
    if (disableAnimator && _chestAnimator) StartAnimatorDisable();
}

void ChestController::SetChestState(EChestState state) {
    if (!_chestAnimator) return;
    ResetChestAnimator();
    switch (state) {
    case EChestState::CLOSE: _chestAnimator->Play("Closed_State", -1, 0.0f); break;
    case EChestState::IDLE:
        // Idle starts from the closed pose; the flag then lets the animator move on by itself.
        _chestAnimator->Play("Closed_State", -1, 0.0f);
        _chestAnimator->SetBool("idle", true);
        break;
    case EChestState::HIDE: _chestAnimator->Play("Hide_State", -1, 0.0f); break;
    case EChestState::OPEN:
        _chestAnimator->Play("Open_State", -1, 0.0f);
        _chestAnimator->SetBool("open", true);
        break;
    }
}

void ChestController::StopAnimatorDisable() {
    if (_animatorDisable.IsRunning()) StopCoroutine(_animatorDisable);
    _animatorDisable = {};
}

void ChestController::StartAnimatorDisable() {
    StopAnimatorDisable();
    // A routine of the chest itself: it ends with the chest.
    if (IsActiveAndEnabled()) _animatorDisable = StartCoroutine(AnimatorDisableCoroutine(nullptr));
}

engine::Routine ChestController::AnimatorDisableCoroutine(Callback callback) {
    // The animator stays on for one more frame, so it can still apply the state just played before
    // it freezes.
    co_await engine::NextFrame();
    if (_chestAnimator) _chestAnimator->SetEnabled(false);
    // Cleared before the callback, so that a callback starting another switch-off does not lose
    // its handle.
    _animatorDisable = {};
    if (callback) callback();
}

void ChestController::SetRewards(const RewardModelPtr& row) {
    _row = row;
    if (row) SetChestStyle(*row);
}

void ChestController::SetChestStyle(const RewardModel& row) {
    // The lowest score wins. For a row of style 3, looks of style 1, 2 and 4 score 2, 1 and 255,
    // so the look of style 2 is taken. The first look present is accepted whatever its score, so a
    // list with at least one look gives a result.
    const ChestStyleItem* best = nullptr;
    int bestScore = 0;
    for (const auto& look : _chestStyles) {
        if (!look) continue;
        const int score = look->CheckState(row);
        // Among equal scores the later look wins.
        if (!best || score <= bestScore) {
            best = look.get();
            bestScore = score;
        }
    }
    if (!best) return;
    // A plain pointer into _chestStyles: it stays valid only as long as that list keeps the look.
    _currentStyle = best;
    for (const auto& part : _chestItems)
        if (part) part->SetStyleItem(*best);
}

void ChestController::Open(const RewardModelPtr& row, Callback openCallback, Callback finishCallback) {
    // Unlike the overload for bare amounts, this one replaces both the row and the amounts, so the
    // look and the effects come from the same row.
    _row = row;
    _rewards = row ? AmountsOf(*row) : Amounts{};
    Open(std::move(openCallback), std::move(finishCallback));
}

void ChestController::Open(const Amounts& rewards, Callback openCallback, Callback finishCallback) {
    _rewards = rewards;
    Open(std::move(openCallback), std::move(finishCallback));
}

void ChestController::Open(Callback openCallback, Callback finishCallback) {
    _invokeCallback = std::move(openCallback);
    _finishCallback = std::move(finishCallback);
    // Applies the look of the row again, in case the parts were dressed differently since.
    SetRewards(_row);
    if (!_chestAnimator) return;
    EnableAnimator();
    _chestAnimator->SetBool("idle", false);
    _chestAnimator->SetBool("open", false);
    // Goes back to the closed pose before "open" is raised, so a chest left open by an earlier
    // call opens again.
    _chestAnimator->Play("Closed_State", -1, 1.0f);
    _chestAnimator->SetBool("open", true);
}

void ChestController::ShowAndOpen(const RewardModelPtr& row, Callback callback, Callback finishCallback) {
    ResetChestAnimator();
    _row = row;
    _rewards = row ? AmountsOf(*row) : Amounts{};
    _invokeCallback = std::move(callback);
    _finishCallback = std::move(finishCallback);
    if (!_chestAnimator) return;
    EnableAnimator();
    _chestAnimator->SetBool("idle", false);
    // Starts from the hidden pose; with both "show" and "open" set, the chest can appear and go on
    // to open without a second call.
    _chestAnimator->Play("Hide_State", -1, 1.0f);
    _chestAnimator->SetTrigger("show");
    _chestAnimator->SetBool("open", true);
}

void ChestController::Show(bool idleAnim, Callback callback) {
    ResetChestAnimator();
    _invokeCallback = std::move(callback);
    if (!_chestAnimator) return;
    EnableAnimator();
    _chestAnimator->SetBool("idle", idleAnim);
    _chestAnimator->Play("Hide_State", -1, 1.0f);
    _chestAnimator->SetTrigger("show");
}

void ChestController::Hide(Callback callback) {
    _finishCallback = std::move(callback);
    if (!_chestAnimator) return;
    EnableAnimator();
    _chestAnimator->Play("Hide", -1, 0.0f);
}

void ChestController::ChangeChest(const RewardModelPtr& row, bool idleAnim) {
    // Without an animator no "invoke" event will come, so the row is applied at once.
    if (!_chestAnimator) {
        SetRewards(row);
        _invokeCallback = nullptr;
        return;
    }
    // The lambda runs at a later animation event; the reference lets it notice that the chest is
    // gone by then.
    engine::Ref<ChestController> self = this;
    // The chest keeps its old row and look until "invoke" arrives during the change animation, and
    // is dressed anew only then.
    _invokeCallback = [self, row, idleAnim] {
        if (!self) return;
        self->SetRewards(row);
        if (!self->_chestAnimator) return;
        self->_chestAnimator->SetBool("open", false);
        self->_chestAnimator->SetBool("idle", idleAnim);
    };
    _chestAnimator->SetBool("idle", false);
    EnableAnimator();
    _chestAnimator->SetTrigger("change");
}

void ChestController::OnChestAnimatorEventHandler(const std::string& name) {
    if (name == "invoke") {
        // Taken out of the member before the call, so that a callback which starts a new animation
        // can store its own callback without it being cleared afterwards.
        auto callback = std::move(_invokeCallback);
        _invokeCallback = nullptr;
        if (callback) callback();
    } else if (name == "finish") {
        // Switched off before the callback runs: a callback that shows or opens the chest again
        // switches the animator back on, and a later switch-off would stop that animation.
        if (_chestAnimator) _chestAnimator->SetEnabled(false);
        auto callback = std::move(_finishCallback);
        _finishCallback = nullptr;
        if (callback) callback();
    }
}

ChestRewardsItem* ChestController::RewardsItem() {
    // Created on first use and kept until OnDisable. An empty path means the chest has no effects,
    // and the result is then null.
    if (!_rewardsItem && !_rewardsItemPath.empty()) {
        engine::GameObject* created = engine::Resources::Instantiate(
            _rewardsItemPath, _rewardsItemRoot ? _rewardsItemRoot.Get() : GetTransform());
        if (created) _rewardsItem = created->GetComponent<ChestRewardsItem>();
    }
    return _rewardsItem.Get();
}

void ChestController::PlyRewardEffect(Callback invokeCallback, Callback finishCallback) {
    ChestRewardsItem* effects = RewardsItem();
    if (!effects) {
        // Without an effect object the effects end at once, so no caller waits for ever.
        if (invokeCallback) invokeCallback();
        if (finishCallback) finishCallback();
        return;
    }
    // Must come before Play, which takes no amounts itself.
    effects->SetRewards(_rewards);
    engine::Ref<ChestRewardsItem> effectsRef = effects;
    // The end of the chips stops only the chips, since the ghost may still be playing. The
    // reference is checked because OnDisable can destroy the effect object in the meantime.
    effects->Play(std::move(invokeCallback), [effectsRef, finishCallback = std::move(finishCallback)] {
        if (effectsRef) effectsRef->Stop(true, false);
        if (finishCallback) finishCallback();
    });
}

void ChestController::PlayRewardTovinEffect(Callback finishCallback) {
    ChestRewardsItem* effects = RewardsItem();
    if (!effects) {
        if (finishCallback) finishCallback();
        return;
    }
    engine::Ref<ChestRewardsItem> effectsRef = effects;
    effects->PlayTovinEffect([effectsRef, finishCallback = std::move(finishCallback)] {
        if (effectsRef) effectsRef->Stop(false, true);
        if (finishCallback) finishCallback();
    });
}

void ChestController::PlayRewardsChestEffects(Callback callback) {
    // The ghost alone skips the chips. With {coins 100, ghost 1} the chips play first, their
    // invoke callback starts the ghost, and callback runs when the ghost has finished.
    const bool hasTovin = _rewards.contains(EInventoryItem::TOVIN_HINT);
    if (hasTovin && _rewards.size() == 1) {
        PlayRewardTovinEffect(std::move(callback));
        return;
    }
    engine::Ref<ChestController> self = this;
    // Without a ghost, callback runs at the invoke moment of the chips and not at their end, so
    // chips may still be flying.
    PlyRewardEffect(
        [self, hasTovin, callback = std::move(callback)] {
            if (hasTovin && self) {
                self->PlayRewardTovinEffect(callback);
            } else if (callback) {
                callback();
            }
        },
        nullptr);
}

// Changes only the row and the look; the amounts in _rewards stay as they were.
void ChestController::TestStyleGold() {
    SetRewards(std::make_shared<RewardModel>("test", "test", EChestStyle::GOLD,
                                             std::map<EInventoryItem, int>{{EInventoryItem::COINS, 1}}));
}

void ChestController::TestOpenCoins() { Open(Amounts{{EInventoryItem::COINS, 100}}, nullptr, nullptr); }

void ChestController::TestOpenBoosters() { Open(Amounts{{EInventoryItem::DAILY_SPIN, 1}}, nullptr, nullptr); }

void ChestController::TestOpenCoinsAndBoosters() {
    Open(Amounts{{EInventoryItem::COINS, 100}, {EInventoryItem::DAILY_SPIN, 1}}, nullptr, nullptr);
}

void ChestController::TestOpenCoinsTovin() {
    Open(Amounts{{EInventoryItem::COINS, 100}, {EInventoryItem::TOVIN_HINT, 1}}, nullptr, nullptr);
}

void ChestController::TestShow() { Show(false, nullptr); }

void ChestController::TestHide() { Hide(nullptr); }

}  // namespace Vantor
