/*
 * Plays a scale pop in two equal halves and fires one callback after each. Play stores the
 * callbacks and builds the sequence, whose points go through OnAnimationEvent. Enabling the object
 * cancels whatever was running and restores the scale.
 */
#include "meta/luckywheel/UILuckyWheelAnimItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Screens::LuckyWheel {

void UILuckyWheelAnimItem::OnEnable() { PlayEmpty(); }

void UILuckyWheelAnimItem::OnDestroy() {
    UI::SequenceExtensions::SafeKill(_animation);
    UILuckyWheelRuntimeItem::OnDestroy();
}

void UILuckyWheelAnimItem::PlayEmpty() {
    // The sequence must be stopped before the scale is reset, or it would go on writing to it. The
    // dropped callbacks are not called.
    UI::SequenceExtensions::SafeKill(_animation);
    _invoke = nullptr;
    _finish = nullptr;
    GetTransform()->SetLocalScale(engine::Vector3::One());
}

bool UILuckyWheelAnimItem::IsPlaying() const { return UI::SequenceExtensions::IfSafeActive(_animation); }

void UILuckyWheelAnimItem::Play(Callback invokeCallback, Callback finishCallback) {
    UI::SequenceExtensions::SafeKill(_animation);
    _invoke = std::move(invokeCallback);
    _finish = std::move(finishCallback);
    engine::Ref<UILuckyWheelAnimItem> self = this;
    const auto point = [self](const char* name) {
        return [self, name] {
            if (self) self->OnAnimationEvent(name);
        };
    };
    engine::Transform* t = GetTransform();
    // Growing to 1.3 and shrinking back take 0.3 s each, so "invoke" comes at 0.3 s and "finish"
    // at 0.6 s.
    const float half = PlaySeconds / 2;
    _animation = engine::Sequence::Create();
    _animation.Append(engine::Tweens::Scale(t, engine::Vector3(PopScale, PopScale, 1), half).SetEase(engine::Ease::OutQuad));
    _animation.AppendCallback(point("invoke"));
    _animation.Append(engine::Tweens::Scale(t, engine::Vector3::One(), half).SetEase(engine::Ease::InQuad));
    _animation.AppendCallback(point("finish"));
    _animation.SetTarget(this);
}

void UILuckyWheelAnimItem::OnAnimationEvent(const std::string& name) {
    if (name != "invoke" && name != "finish") return;
    Callback& slot = name == "invoke" ? _invoke : _finish;
    // Taken out of the slot first, so each callback runs at most once per Play and may itself
    // start another Play.
    Callback callback = std::move(slot);
    slot = nullptr;
    if (callback) callback();
}

}  // namespace Vantor::Screens::LuckyWheel
