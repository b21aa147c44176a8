/*
 * Runs a reward effect as one tween sequence and reports its progress through three callbacks.
 * Play stores the callbacks, switches the object on and builds the sequence; the sequence, or an
 * animation event from a child, then calls AnimationHandle with a key, which fires the matching
 * callback.
 */
#include "meta/luckywheel/LuckyWheelAnimationItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Screens::LuckyWheel {

void LuckyWheelAnimationItem::Play(const LuckyWheelItemModelPtr&, Callback invokeCallback, Callback nextCallback,
                                   Callback finishCallback) {
    // The old sequence goes first, otherwise its remaining points would fire the callbacks stored
    // below.
    UI::SequenceExtensions::SafeKill(_animation);
    _invoke = std::move(invokeCallback);
    _next = std::move(nextCallback);
    _finish = std::move(finishCallback);
    GetGameObject()->SetActive(true);
    engine::Ref<LuckyWheelAnimationItem> self = this;
    const auto point = [self](std::string key) {
        return [self, key] {
            // The item may be gone when the point is reached, hence the check.
            if (self) self->AnimationHandle(key);
        };
    };
    _animation = engine::Sequence::Create();
    if (_group) _group->SetAlpha(1);
    if (engine::RectTransform* flyer = _flyer.Get()) {
        flyer->SetAnchoredPosition(_from);
        flyer->SetLocalScale({0, 0, 1});
        _animation.Append(engine::Tweens::Scale(flyer, engine::Vector3(1, 1, 1), PopSeconds).SetEase(engine::Ease::OutBack));
        _animation.AppendInterval(HoldSeconds);
        _animation.Append(engine::Tweens::AnchorPos(flyer, _to, FlySeconds).SetEase(engine::Ease::InQuad));
        _animation.Join(engine::Tweens::Scale(flyer, engine::Vector3(0.5f, 0.5f, 1), FlySeconds).SetEase(engine::Ease::InQuad));
    } else {
        // Without a picture the wait is as long as the flight, 0.25 + 0.35 + 0.45 = 1.05 s, so the
        // callbacks keep their timing.
        _animation.AppendInterval(PopSeconds + HoldSeconds + FlySeconds);
    }
    _animation.AppendCallback(point(_invokeKey));
    _animation.AppendCallback(point(_nextKey));
    if (_group) _animation.Append(engine::UITweens::Fade(_group.Get(), 0, FadeSeconds));
    else _animation.AppendInterval(FadeSeconds);
    _animation.AppendCallback(point(_endKey));
    _animation.SetTarget(this);
}

void LuckyWheelAnimationItem::AnimationHandle(const std::string& point) {
    const auto take = [](Callback& slot) {
        // The slot is emptied before the call, so a repeated event does nothing and a callback may
        // call Play without its new callbacks being wiped.
        Callback callback = std::move(slot);
        slot = nullptr;
        if (callback) callback();
    };
    if (point == _invokeKey) {
        take(_invoke);
    } else if (point == _nextKey) {
        take(_next);
    } else if (point == _endKey) {
        // Switched off before the finish callback, so a Play started from there leaves the object
        // on.
        GetGameObject()->SetActive(false);
        take(_finish);
    }
}

void LuckyWheelAnimationItem::OnDestroy() {
    UI::SequenceExtensions::SafeKill(_animation);
    engine::Behaviour::OnDestroy();
}

}  // namespace Vantor::Screens::LuckyWheel
