/*
 * Starts the common effect, then writes the amount from the item's current step; a step of "50"
 * shows as "+50", a null item as "+0".
 */
#include "meta/luckywheel/LuckyWheelCoinsAnimationItem.h"

namespace Vantor::Screens::LuckyWheel {

void LuckyWheelCoinsAnimationItem::Play(const LuckyWheelItemModelPtr& rewardItem, Callback invokeCallback,
                                        Callback nextCallback, Callback finishCallback) {
    LuckyWheelAnimationItem::Play(rewardItem, std::move(invokeCallback), std::move(nextCallback), std::move(finishCallback));
    if (_valueText) _valueText->SetText("+" + std::to_string(rewardItem ? rewardItem->Count() : 0));
}

}  // namespace Vantor::Screens::LuckyWheel
