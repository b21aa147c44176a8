#pragma once
// A runtime item that plays when its reward is given: "Play" pops the picture, with the points
// "invoke" at the top of the pop and "finish" at its end; "Empty" (each time it is enabled) puts
// it back at rest and forgets the callbacks.
#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "meta/luckywheel/UILuckyWheelRuntimeItem.h"

namespace Vantor::Screens::LuckyWheel {

class UILuckyWheelAnimItem : public UILuckyWheelRuntimeItem {
public:
    using Callback = std::function<void()>;

    static constexpr float PlaySeconds = 0.6f;
    static constexpr float PopScale = 1.3f;

    virtual void Play(Callback invokeCallback, Callback finishCallback);
    // The animation points "invoke" and "finish".
    void OnAnimationEvent(const std::string& name);
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlayEmpty();

    engine::Sequence _animation;
    Callback _invoke;
    Callback _finish;
};

}  // namespace Vantor::Screens::LuckyWheel
