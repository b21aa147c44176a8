/*
 * Turns a tap on the button into an event that carries the star itself, and keeps the lit state
 * nowhere but in the active flag of the image's object.
 */
#include "gameplay/popups/UIRateUsStar.h"

#include "engine/core/GameObject.h"

namespace Vantor::Words {

void UIRateUsStar::Setup(engine::Button* button, engine::Image* activeImage) {
    _button = button;
    _activeImage = activeImage;
}

void UIRateUsStar::Start() {
    if (_button) _button->onClick.Add(this, &UIRateUsStar::OnButtonClick);
}

void UIRateUsStar::SetState(bool on) {
    if (_activeImage) _activeImage->GetGameObject()->SetActive(on);
}

bool UIRateUsStar::IsOn() const { return _activeImage && _activeImage->GetGameObject()->ActiveSelf(); }

}  // namespace Vantor::Words
