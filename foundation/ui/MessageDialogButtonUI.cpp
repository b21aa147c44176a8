/*
 * Passes a button's click, with its type, to the dialog above it. Setup must come before Awake,
 * which adds the click listener only if a button is set. A null text makes SetText do nothing.
 */
#include "foundation/ui/MessageDialogButtonUI.h"

#include "foundation/ui/MessageDialogUI.h"

namespace Vantor::UI {

void MessageDialogButtonUI::Setup(engine::Button* button, engine::Text* text, EMessageDialogButton type) {
    _button = button;
    _text = text;
    _type = type;
}

void MessageDialogButtonUI::Awake() {
    if (_button) _button->onClick.Add(this, &MessageDialogButtonUI::OnClick);
}

void MessageDialogButtonUI::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void MessageDialogButtonUI::OnClick() {
    if (auto* dialog = GetComponentInParent<MessageDialogUI>(true)) dialog->OnButtonClick(_type);
}

}  // namespace Vantor::UI
