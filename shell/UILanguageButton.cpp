/*
 * Turns a click on a plain button into an event that carries this component, so that one handler
 * can serve several languages and ask which was chosen.
 */
#include "shell/UILanguageButton.h"

namespace Vantor::Screens {

void UILanguageButton::Setup(ELanguage language, engine::Button* button, engine::Image* image,
                             engine::GameObject* activeObject) {
    _language = language;
    _button = button;
    _image = image;
    _activeObject = activeObject;
}

void UILanguageButton::Awake() {
    // Setup has to run before Awake: an unset button is skipped here and not tried again.
    if (_button) _button->onClick.Add(this, &UILanguageButton::OnButtonClick);
}

void UILanguageButton::OnDestroy() {
    if (_button) _button->onClick.Remove(this, &UILanguageButton::OnButtonClick);
}

void UILanguageButton::OnButtonClick() { onClick.Invoke(this); }

void UILanguageButton::SetState(bool active) {
    if (_activeObject) _activeObject->SetActive(active);
}

}  // namespace Vantor::Screens
