/*
 * Passes a chest's reward effects on to two independent halves, the chips and the ghost, so that
 * either can be played or stopped without touching the other; only the chips depend on the
 * amounts.
 */
#include "meta/ChestRewardsItem.h"

namespace Vantor {

void ChestRewardsItem::SetRewards(const std::map<Words::EInventoryItem, int>& rewards) {
    if (_chips) _chips->Set(rewards);
}

void ChestRewardsItem::Play(std::function<void()> invokeCallback, std::function<void()> finishCallback) {
    if (_chips) _chips->Play(std::move(invokeCallback), std::move(finishCallback));
}

void ChestRewardsItem::PlayTovinEffect(std::function<void()> finishCallback) {
    if (_tovin) _tovin->Play(std::move(finishCallback));
}

void ChestRewardsItem::Stop(bool chips, bool tovin) {
    if (chips && _chips) _chips->Stop();
    if (tovin && _tovin) _tovin->Stop();
}

}  // namespace Vantor
