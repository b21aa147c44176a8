#pragma once
// The reward effect of one sector type: a picture pops up over the wheel and flies to where the
// reward goes. Its points: "invoke" when it arrives (the reward is shown), "next" right after,
// "end" when it has faded (the effect switches off and calls its finish callback).
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/luckywheel/LuckyWheelItemModel.h"

namespace Vantor::Screens::LuckyWheel {

class LuckyWheelAnimationItem : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr float PopSeconds = 0.25f;
    static constexpr float HoldSeconds = 0.35f;
    static constexpr float FlySeconds = 0.45f;
    static constexpr float FadeSeconds = 0.2f;

    // Scene data.
    std::string _invokeKey = "invoke";
    std::string _nextKey = "next";
    std::string _endKey = "end";
    engine::Ref<engine::RectTransform> _flyer;  // the moving picture
    engine::Ref<engine::CanvasGroup> _group;
    engine::Vector2 _from{0, 0};
    engine::Vector2 _to{0, 600};

    virtual void Play(const LuckyWheelItemModelPtr& rewardItem, Callback invokeCallback, Callback nextCallback,
                      Callback finishCallback);
    virtual void AnimationHandle(const std::string& point);

protected:
    void OnDestroy() override;

private:
    Callback _invoke;
    Callback _next;
    Callback _finish;
    engine::Sequence _animation;
};

}  // namespace Vantor::Screens::LuckyWheel
