#pragma once
// The consent popup: accept or close, with a link to the privacy policy. The game has it but
// never opens it, and reading the stored consent always answers yes.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/ui/IResourcesPopupScreen.h"

namespace Vantor::Screens {

class UIGdprScreen : public UI::IResourcesPopupScreen<UIGdprScreen> {
public:
    using CloseCallback = std::function<void(bool)>;

    void Setup(engine::Button* privacyButton, engine::Button* acceptButton);

    // Reading always answers true; writing stores gdpr_accept.
    static bool CheckGdprAccept() { return true; }
    static void SetCheckGdprAccept(bool value);

    virtual void Show(CloseCallback callback);
    using UI::IResourcesPopupScreen<UIGdprScreen>::Show;
    virtual void OnAcceptClick();
    virtual void OnPrivacyClick();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

private:
    engine::Ref<engine::Button> _privacyButton;
    engine::Ref<engine::Button> _acceptButton;
    bool _result = false;
    CloseCallback _closeCallback;
};

}  // namespace Vantor::Screens
