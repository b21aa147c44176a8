/*
 * Shows an on/off state by moving a knob and tinting an image, at once or with a short tween.
 * Clicks pass from the button to onClickCallback without changing anything here, so the owner has
 * to answer with SetStatus. Setup must run before Awake, which subscribes to the button it was
 * given.
 */
#include "shell/SettingsToggleUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Screens {

void SettingsToggleUI::Setup(engine::Button* button, engine::RectTransform* knob, engine::Image* toggleImage,
                             engine::Color enabledColor, engine::Color disabledColor) {
    _button = button;
    _toggleImageRectTransforms = knob;
    _toggleImage = toggleImage;
    _enabledColor = enabledColor;
    _disabledColor = disabledColor;
}

void SettingsToggleUI::Awake() {
    if (_button) _button->onClick.Add(this, &SettingsToggleUI::OnClick);
}

void SettingsToggleUI::OnDestroy() {
    if (_button) _button->onClick.Remove(this, &SettingsToggleUI::OnClick);
}

void SettingsToggleUI::OnClick() { onClickCallback.Invoke(); }

void SettingsToggleUI::SetStatus(bool on, bool animated) {
    // Stored before the knob is checked, so Status is right even when there is nothing to move.
    _status = on;
    // A running tween would go on pulling the knob towards the old side, so it is stopped even
    // when the new state is set at once.
    UI::SequenceExtensions::SafeKill(_animation);
    if (!_toggleImageRectTransforms) return;
    // The offset is a quarter of the knob's own width to either side of the centre: a width of 80
    // gives 20 for on and -20 for off.
    const float x = _toggleImageRectTransforms->SizeDelta().x * _deltaPosition * (on ? 1.0f : -1.0f);
    const engine::Vector2 target{x, 0};
    const engine::Color color = on ? _enabledColor : _disabledColor;
    if (!animated) {
        _toggleImageRectTransforms->SetAnchoredPosition(target);
        if (_toggleImage) _toggleImage->SetColor(color);
        return;
    }
    _animation = engine::Sequence::Create();
    _animation.SetTarget(this);
    _animation.Append(engine::Tweens::AnchorPos(_toggleImageRectTransforms.Get(), target, _timeAnimation));
    // Join runs the tint alongside the slide, where Append would start it only after the knob had
    // arrived.
    if (_toggleImage) _animation.Join(engine::UITweens::Color(_toggleImage.Get(), color, _timeAnimation));
}

}  // namespace Vantor::Screens
