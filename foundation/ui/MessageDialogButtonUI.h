#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/EMessageDialogButton.h"

namespace Vantor::UI {

// One button of the message dialog; a click goes to the dialog among its parents.
class MessageDialogButtonUI : public engine::Behaviour {
public:
    void Setup(engine::Button* button, engine::Text* text, EMessageDialogButton type);
    void SetText(const std::string& text);
    EMessageDialogButton Type() const { return _type; }
    engine::Button* Button() const { return _button.Get(); }

protected:
    void Awake() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _text;
    EMessageDialogButton _type = EMessageDialogButton::CLOSE;
};

}  // namespace Vantor::UI
