#pragma once
// The language selector: choosing another language asks first, because the level progress of
// the new language starts afresh; on yes the data is cleared (main keys kept), the language
// switches and the menu reloads.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "shell/UILanguageButton.h"

namespace Vantor::Screens {

class UILanguageSettings : public engine::Behaviour {
public:
    void Setup(std::vector<UILanguageButton*> buttons);
    const std::vector<engine::Ref<UILanguageButton>>& Buttons() const { return _buttons; }

    // Each button's marker shows exactly when its language is the current one.
    void CheckCurrentLanguage();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageClick(UILanguageButton* button);
    static void OnLostProgressAnswer(ELanguage language, bool accepted);

    std::vector<engine::Ref<UILanguageButton>> _buttons;
};

}  // namespace Vantor::Screens
