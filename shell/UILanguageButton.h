#pragma once
// One language of the settings popup's language selector, with a marker on the chosen one.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ELanguage.h"

namespace Vantor::Screens {

class UILanguageButton : public engine::Behaviour {
public:
    engine::Event<UILanguageButton*> onClick;

    void Setup(ELanguage language, engine::Button* button, engine::Image* image, engine::GameObject* activeObject);

    ELanguage Language() const { return _language; }
    engine::Button* GetButton() const { return _button.Get(); }
    // Shows or hides the marker when there is one.
    void SetState(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonClick();

    ELanguage _language = ELanguage::None;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _activeObject;
};

}  // namespace Vantor::Screens
