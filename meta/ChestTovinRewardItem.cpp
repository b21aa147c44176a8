/*
 * Plays the ghost animation and reports its end through a callback that runs at most once. Play
 * shows the ghost and restarts its state, the "finish" event runs the callback, and Stop hides the
 * ghost.
 */
#include "meta/ChestTovinRewardItem.h"

namespace Vantor {

void ChestTovinRewardItem::Awake() {
    if (_animatorEventReceiver) _animatorEventReceiver->onEvent.Add(this, &ChestTovinRewardItem::OnAnimatorEventHandler);
    IChestRewardItem::Awake();
}

void ChestTovinRewardItem::OnDestroy() {
    if (_animatorEventReceiver)
        _animatorEventReceiver->onEvent.Remove(this, &ChestTovinRewardItem::OnAnimatorEventHandler);
}

void ChestTovinRewardItem::Play(std::function<void()> finishCallback) {
    _finishCallback = std::move(finishCallback);
    if (_mainObject) _mainObject->SetActive(true);
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->Play(_stateName, -1, 0.0f);
    }
}

void ChestTovinRewardItem::OnAnimatorEventHandler(const std::string& name) {
    if (name != "finish") return;
    if (_animator) _animator->SetEnabled(false);
    // Moved out first because the callback ChestController passes in calls Stop, which clears
    // _finishCallback; run in place, it would be destroyed while still running.
    auto callback = std::move(_finishCallback);
    _finishCallback = nullptr;
    if (callback) callback();
}

void ChestTovinRewardItem::Stop() {
    // A stopped animation does not report its end.
    _finishCallback = nullptr;
    if (_animator) _animator->SetEnabled(false);
    if (_mainObject) _mainObject->SetActive(false);
}

}  // namespace Vantor
