#pragma once
// The coins' reward effect: it also shows the won amount ("+N").
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "meta/luckywheel/LuckyWheelAnimationItem.h"

namespace Vantor::Screens::LuckyWheel {

class LuckyWheelCoinsAnimationItem : public LuckyWheelAnimationItem {
public:
    // Scene data.
    engine::Ref<engine::Text> _valueText;

    void Play(const LuckyWheelItemModelPtr& rewardItem, Callback invokeCallback, Callback nextCallback,
              Callback finishCallback) override;
};

}  // namespace Vantor::Screens::LuckyWheel
