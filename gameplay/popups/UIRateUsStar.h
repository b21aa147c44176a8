#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vantor::Words {

// One star of the rate-us popup: a button and the image shown while the star is lit.
class UIRateUsStar : public engine::Behaviour {
public:
    engine::Event<UIRateUsStar*> onClick;

    void Setup(engine::Button* button, engine::Image* activeImage);
    void SetState(bool on);
    bool IsOn() const;
    engine::Button* GetButton() const { return _button.Get(); }

protected:
    void Start() override;

private:
    void OnButtonClick() { onClick.Invoke(this); }

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _activeImage;
};

}  // namespace Vantor::Words
