#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/ui/IResourcesPopupScreen.h"

namespace Vantor::Words {

// A popup that shows a text and closes itself a fixed time after its latest show.
class UIMessageScreen : public UI::IResourcesPopupScreen<UIMessageScreen> {
public:
    // On the scene's wrapper: loads the popup and forwards the call.
    virtual void Show(const std::string& text, bool animated, bool force);
    using UI::IResourcesPopupScreen<UIMessageScreen>::Show;

    engine::Text* MessageText() const { return _messageText.Get(); }
    void SetMessageText(engine::Text* text) { _messageText = text; }

protected:
    void OnBeforeShow() override;

private:
    void RestartWait();
    static engine::Routine ShowMessage(engine::Ref<UIMessageScreen> self, float time);

    engine::Ref<engine::Text> _messageText;
    float _time = 2.0f;
    engine::Coroutine _showMessageCoroutine;
};

}  // namespace Vantor::Words
