#include "gameplay/screen/UIMessageScreen.h"

#include "foundation/CoroutineExecutor.h"

namespace Vantor::Words {

void UIMessageScreen::Show(const std::string& text, bool animated, bool force) {
    if (IsResourcesWrapper()) {
        if (UIMessageScreen* popup = LoadedWindow()) popup->Show(text, animated, force);
        return;
    }
    if (_messageText) _messageText->SetText(text);
    Show(animated, force);
}

void UIMessageScreen::OnBeforeShow() {
    UI::IResourcesPopupScreen<UIMessageScreen>::OnBeforeShow();
    // Each show closes the popup after its own wait; an earlier wait is left running.
    _showMessageCoroutine = CoroutineExecutor::LocalExecute(ShowMessage(this, _time), GetGameObject());
}

engine::Routine UIMessageScreen::ShowMessage(engine::Ref<UIMessageScreen> self, float time) {
    co_await engine::WaitForSeconds(time);
    if (self) self->OnCloseClick();
}

}  // namespace Vantor::Words
