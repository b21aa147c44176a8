/*
 * Runs the consent popup from request to answer. A call on a scene's wrapper is passed on to the
 * loaded window, which clears the old result, keeps the callback and shows itself. Accepting sets
 * the result before it calls the common close handler, and the callback receives that result as
 * the hide begins.
 */
#include "shell/UIGdprScreen.h"

#include "engine/platform/Application.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "services/RemoteConfigValues.h"

namespace Vantor::Screens {

void UIGdprScreen::Setup(engine::Button* privacyButton, engine::Button* acceptButton) {
    _privacyButton = privacyButton;
    _acceptButton = acceptButton;
}

void UIGdprScreen::SetCheckGdprAccept(bool value) { PlayerPrefsManager::SetBool(EPlayerPrefsKey::gdpr_accept, value); }

void UIGdprScreen::Show(CloseCallback callback) {
    if (IsResourcesWrapper()) {
        // If no window can be loaded the request ends here, and the callback is not called.
        if (UIGdprScreen* window = LoadedWindow()) window->Show(std::move(callback));
        return;
    }
    _result = false;
    _closeCallback = std::move(callback);
    Show(true, false);
}

void UIGdprScreen::Start() {
    UI::IResourcesPopupScreen<UIGdprScreen>::Start();
    if (_acceptButton) _acceptButton->onClick.Add(this, &UIGdprScreen::OnAcceptClick);
    if (_privacyButton) _privacyButton->onClick.Add(this, &UIGdprScreen::OnPrivacyClick);
}

void UIGdprScreen::OnDestroy() {
    if (_acceptButton) _acceptButton->onClick.Remove(this, &UIGdprScreen::OnAcceptClick);
    if (_privacyButton) _privacyButton->onClick.Remove(this, &UIGdprScreen::OnPrivacyClick);
    UI::IResourcesPopupScreen<UIGdprScreen>::OnDestroy();
}

void UIGdprScreen::OnAcceptClick() {
    _result = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    OnCloseClick();
}

void UIGdprScreen::OnPrivacyClick() {
    const std::string link = RemoteConfigs::RemoteConfigValues::app_privacy_policy();
    // An empty link opens nothing, and the answer is left as it was either way.
    if (!link.empty()) engine::Application::OpenURL(link);
}

void UIGdprScreen::OnBeforeHide() {
    UI::IResourcesPopupScreen<UIGdprScreen>::OnBeforeHide();
    if (_closeCallback) _closeCallback(_result);
}

void UIGdprScreen::OnAfterHide() {
    // Read before the base call, so that the decision below rests on the flag's value on entry; a
    // hide that finds it unset keeps the callback.
    const bool shown = _showEvent;
    UI::IResourcesPopupScreen<UIGdprScreen>::OnAfterHide();
    if (shown) _closeCallback = nullptr;
}

}  // namespace Vantor::Screens
