/*
 * Turns a press on one answer button into a sound, a light vibration and an event that carries the
 * button's answer. The text setters also decide whether the button is visible, and without a label
 * they leave it untouched.
 */
#include "meta/narratives/NarrativeQuestionButtonUI.h"

#include "engine/core/GameObject.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"

namespace Vantor::Narratives {

void NarrativeQuestionButtonUI::Awake() {
    if (_button) _button->onClick.Add(this, &NarrativeQuestionButtonUI::OnButtonClick);
}

void NarrativeQuestionButtonUI::SetText(ELocalizationItem localizationItem) {
    if (!_buttonText) return;
    // NONE is caught before the lookup, so it is never looked up as a translation.
    if (localizationItem == ELocalizationItem::NONE) {
        GetGameObject()->SetActive(false);
        return;
    }
    SetText(LocalizationManager::GetLocalization(localizationItem));
}

void NarrativeQuestionButtonUI::SetText(const std::string& buttonText) {
    if (!_buttonText) return;
    if (buttonText.empty()) {
        GetGameObject()->SetActive(false);
        return;
    }
    _buttonText->SetText(buttonText);
    GetGameObject()->SetActive(true);
}

void NarrativeQuestionButtonUI::OnButtonClick() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    onClick.Invoke(_answer, _sendEvent);
}

}  // namespace Vantor::Narratives
