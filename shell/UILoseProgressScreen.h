#pragma once
// A small yes/close popup that warns that the level progress will be lost and reports the
// player's answer: true after the accept button, false after any other close.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ELocalizationItem.h"
#include "foundation/ui/IResourcesPopupScreen.h"

namespace Vantor::Screens {

class UILoseProgressScreen : public UI::IResourcesPopupScreen<UILoseProgressScreen> {
public:
    using FinishCallback = std::function<void(bool)>;

    void Setup(engine::Text* messageText, engine::Button* acceptButton);

    virtual void Show(ELocalizationItem message, FinishCallback callback);
    using UI::IResourcesPopupScreen<UILoseProgressScreen>::Show;
    virtual void OnAcceptClick();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeHide() override;

private:
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Button> _acceptButton;
    bool _result = false;
    FinishCallback _finishCallback;
};

}  // namespace Vantor::Screens
