#pragma once
// The settings popup's animated on/off switch: a knob that slides right (on) or left (off) and
// takes the on or off colour. A click only raises onClickCallback; the owner decides the state.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vantor::Screens {

class SettingsToggleUI : public engine::Behaviour {
public:
    engine::Event<> onClickCallback;

    void Setup(engine::Button* button, engine::RectTransform* knob, engine::Image* toggleImage,
               engine::Color enabledColor, engine::Color disabledColor);

    void SetStatus(bool on, bool animated);
    bool Status() const { return _status; }
    engine::Button* GetButton() const { return _button.Get(); }

    float DeltaPosition() const { return _deltaPosition; }
    float TimeAnimation() const { return _timeAnimation; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _toggleImageRectTransforms;
    engine::Ref<engine::Image> _toggleImage;
    engine::Color _enabledColor = engine::Color::White();
    engine::Color _disabledColor = engine::Color::White();
    float _deltaPosition = 0.25f;
    float _timeAnimation = 0.25f;
    engine::Sequence _animation;
    bool _status = false;
};

}  // namespace Vantor::Screens
