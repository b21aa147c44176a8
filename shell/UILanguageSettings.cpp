/*
 * Listens to a set of language buttons and asks for confirmation before switching. A click on a
 * new language opens the lose-progress popup with a callback that remembers the choice, and a yes
 * hands it to LocalizationManager. Setup must come before Awake, which subscribes to the buttons
 * stored by then.
 */
#include "shell/UILanguageSettings.h"

#include "foundation/ELocalizationItem.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "shell/UILoseProgressScreen.h"

namespace Vantor::Screens {

void UILanguageSettings::Setup(std::vector<UILanguageButton*> buttons) {
    _buttons.assign(buttons.begin(), buttons.end());
}

void UILanguageSettings::Awake() {
    for (auto& button : _buttons)
        if (button) button->onClick.Add(this, &UILanguageSettings::OnLanguageClick);
}

void UILanguageSettings::OnDestroy() {
    for (auto& button : _buttons)
        if (button) button->onClick.Remove(this, &UILanguageSettings::OnLanguageClick);
}

void UILanguageSettings::CheckCurrentLanguage() {
    const ELanguage current = LocalizationManager::CurrentLanguage();
    for (auto& button : _buttons)
        if (button) button->SetState(button->Language() == current);
}

void UILanguageSettings::OnLanguageClick(UILanguageButton* button) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    // The feedback has already played, so a tap on the current language still clicks but opens
    // nothing.
    if (!button || button->Language() == LocalizationManager::CurrentLanguage()) return;
    UILoseProgressScreen* popup = UILoseProgressScreen::Instance();
    if (!popup) return;
    const ELanguage language = button->Language();
    // The language is captured by value, so the answer does not depend on the button still
    // existing.
    popup->Show(ELocalizationItem::LostProgressMessage,
                [language](bool accepted) { OnLostProgressAnswer(language, accepted); });
}

void UILanguageSettings::OnLostProgressAnswer(ELanguage language, bool accepted) {
    if (accepted) LocalizationManager::SetLanguage(language, false, true);
}

}  // namespace Vantor::Screens
