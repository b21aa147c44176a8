/*
 * Asks one question and returns one answer through a callback. Show resets the answer to false,
 * fills in the message and opens the window, or passes the whole request on when called on a
 * wrapper. Accepting turns the answer to true before closing, and the hide hook delivers it.
 */
#include "shell/UILoseProgressScreen.h"

#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"

namespace Vantor::Screens {

void UILoseProgressScreen::Setup(engine::Text* messageText, engine::Button* acceptButton) {
    _messageText = messageText;
    _acceptButton = acceptButton;
}

void UILoseProgressScreen::Show(ELocalizationItem message, FinishCallback callback) {
    if (IsResourcesWrapper()) {
        // Without a loaded window the callback is dropped uncalled.
        if (UILoseProgressScreen* window = LoadedWindow()) window->Show(message, std::move(callback));
        return;
    }
    _result = false;
    if (_messageText) _messageText->SetText(LocalizationManager::GetLocalization(message));
    _finishCallback = std::move(callback);
    Show(true, false);
}

void UILoseProgressScreen::Start() {
    UI::IResourcesPopupScreen<UILoseProgressScreen>::Start();
    if (_acceptButton) _acceptButton->onClick.Add(this, &UILoseProgressScreen::OnAcceptClick);
}

void UILoseProgressScreen::OnDestroy() {
    if (_acceptButton) _acceptButton->onClick.Remove(this, &UILoseProgressScreen::OnAcceptClick);
    UI::IResourcesPopupScreen<UILoseProgressScreen>::OnDestroy();
}

void UILoseProgressScreen::OnAcceptClick() {
    _result = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    OnCloseClick();
}

void UILoseProgressScreen::OnBeforeHide() {
    UI::IResourcesPopupScreen<UILoseProgressScreen>::OnBeforeHide();
    // The answer goes out once per showing.
    if (FinishCallback callback = std::move(_finishCallback)) {
        // A moved-from std::function has no guaranteed value, hence the explicit reset. It comes
        // before the call so that a callback which opens the popup again does not lose its new
        // callback.
        _finishCallback = nullptr;
        callback(_result);
    }
}

}  // namespace Vantor::Screens
