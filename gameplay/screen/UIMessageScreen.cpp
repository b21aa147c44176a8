#include "gameplay/screen/UIMessageScreen.h"

#include "foundation/CoroutineExecutor.h"

namespace Vantor::Words {

void UIMessageScreen::Show(const std::string& text, bool animated, bool force) {
    if (IsResourcesWrapper()) {
        if (UIMessageScreen* popup = LoadedWindow()) popup->Show(text, animated, force);
        return;
    }
    if (_messageText) _messageText->SetText(text);
    const bool showing = ScreenState() == UI::EScreenState::OPEN || ScreenState() == UI::EScreenState::OPENING;
    Show(animated, force);
    // A text shown again on the open popup gets its full time too.
    if (showing) RestartWait();
}

void UIMessageScreen::OnBeforeShow() {
    UI::IResourcesPopupScreen<UIMessageScreen>::OnBeforeShow();
    RestartWait();
}

void UIMessageScreen::RestartWait() {
    // Only the latest show's wait closes the popup.
    if (_showMessageCoroutine) CoroutineExecutor::Stop(_showMessageCoroutine);
    _showMessageCoroutine = CoroutineExecutor::LocalExecute(ShowMessage(this, _time), GetGameObject());
}

engine::Routine UIMessageScreen::ShowMessage(engine::Ref<UIMessageScreen> self, float time) {
    co_await engine::WaitForSeconds(time);
    if (self) self->OnCloseClick();
}

}  // namespace Vantor::Words
