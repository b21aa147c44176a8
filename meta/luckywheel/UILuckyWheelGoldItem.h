#pragma once
// A coin sector: it shows its item's coin count, flashes when won ("Reward", callback at its end)
// and swaps to the next count with a flip ("Upgrade": the number changes at the "invoke" point,
// the callback runs at "finish"). The two can play at once.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "meta/luckywheel/DailyRewardItemUI.h"

namespace Vantor::Screens::LuckyWheel {

class UILuckyWheelGoldItem : public DailyRewardItemUI {
public:
    using Callback = std::function<void()>;

    static constexpr float RewardSeconds = 0.6f;
    static constexpr float UpgradeSeconds = 0.5f;

    // Scene data.
    engine::Ref<engine::Text> _valueText;
    engine::Ref<engine::Graphic> _flash;  // lights up while "Reward" plays

    // The number shown; 0 without a text or when it does not read.
    virtual int Value() const;
    virtual void SetCoinsValue(int value);
    virtual void PlayReward(Callback callback);
    virtual void PlayChangeValue(int value, Callback callback);
    // The animation points "invoke" and "finish".
    void OnAnimationEvent(const std::string& name);

protected:
    void OnDestroy() override;

private:
    engine::Sequence _rewardAnimation;
    engine::Sequence _valueAnimation;
    Callback _invoke;
    Callback _finish;
};

}  // namespace Vantor::Screens::LuckyWheel
