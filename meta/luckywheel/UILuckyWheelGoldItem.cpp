/*
 * Shows a coin count and plays two tween sequences on it, the win flash and the change of number,
 * each with its own handle so that they can overlap. Starting one kills only its own earlier run.
 * The change goes through named points: the sequence calls OnAnimationEvent, which runs the
 * callback stored for that point.
 */
#include "meta/luckywheel/UILuckyWheelGoldItem.h"

#include <charconv>

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Screens::LuckyWheel {

int UILuckyWheelGoldItem::Value() const {
    if (!_valueText) return 0;
    const std::string& text = _valueText->GetText();
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits an int: "250" gives 250, while "250x", an empty
    // text and an overflowing number give 0.
    return ec == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

void UILuckyWheelGoldItem::SetCoinsValue(int value) {
    if (_valueText) _valueText->SetText(std::to_string(value));
}

void UILuckyWheelGoldItem::PlayReward(Callback callback) {
    UI::SequenceExtensions::SafeKill(_rewardAnimation);
    _rewardAnimation = engine::Sequence::Create();
    if (_flash) {
        _flash->SetAlpha(0);
        // Four yoyo legs of 0.15 s fill the 0.6 s: up to 0.9, back, up, back, so the flash ends
        // dark.
        _rewardAnimation.Append(
            engine::UITweens::Fade(_flash.Get(), 0.9f, RewardSeconds / 4).SetLoops(4, engine::LoopType::Yoyo));
    } else {
        _rewardAnimation.AppendInterval(RewardSeconds);
    }
    engine::Ref<engine::Graphic> flash = _flash;
    _rewardAnimation.AppendCallback([flash, callback = std::move(callback)] {
        if (flash) flash->SetAlpha(0);
        if (callback) callback();
    });
    _rewardAnimation.SetTarget(this);
}

void UILuckyWheelGoldItem::PlayChangeValue(int value, Callback callback) {
    UI::SequenceExtensions::SafeKill(_valueAnimation);
    engine::Ref<UILuckyWheelGoldItem> self = this;
    _invoke = [self, value] {
        if (self) self->SetCoinsValue(value);
    };
    _finish = std::move(callback);
    const auto point = [self](const char* name) {
        return [self, name] {
            if (self) self->OnAnimationEvent(name);
        };
    };
    _valueAnimation = engine::Sequence::Create();
    engine::RectTransform* rect = _valueText ? _valueText->GetRectTransform() : nullptr;
    // The text closes to zero width in 0.25 s, changes its number while it cannot be seen, and
    // opens again in 0.25 s.
    const float half = UpgradeSeconds / 2;
    if (rect) _valueAnimation.Append(engine::Tweens::Scale(rect, engine::Vector3(0, 1, 1), half).SetEase(engine::Ease::InQuad));
    else _valueAnimation.AppendInterval(half);
    _valueAnimation.AppendCallback(point("invoke"));
    if (rect) _valueAnimation.Append(engine::Tweens::Scale(rect, engine::Vector3(1, 1, 1), half).SetEase(engine::Ease::OutBack));
    else _valueAnimation.AppendInterval(half);
    _valueAnimation.AppendCallback(point("finish"));
    _valueAnimation.SetTarget(this);
}

void UILuckyWheelGoldItem::OnAnimationEvent(const std::string& name) {
    Callback& slot = name == "invoke" ? _invoke : _finish;
    if (name != "invoke" && name != "finish") return;
    // The slot is emptied before the call: a point runs its callback once, and a callback that
    // starts another change can store new ones without losing them here.
    Callback callback = std::move(slot);
    slot = nullptr;
    if (callback) callback();
}

void UILuckyWheelGoldItem::OnDestroy() {
    UI::SequenceExtensions::SafeKill(_rewardAnimation);
    UI::SequenceExtensions::SafeKill(_valueAnimation);
    DailyRewardItemUI::OnDestroy();
}

}  // namespace Vantor::Screens::LuckyWheel
