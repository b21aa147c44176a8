#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/ELocalizationGroup.h"
#include "foundation/ELocalizationItem.h"
#include "foundation/ui/IResourcesScreen.h"

namespace Vantor::UI {

// The toast: a short message that fades in, stays 3 s and fades out. Tapping it dismisses it.
class UIMessageMiniScreen : public IResourcesScreen<UIMessageMiniScreen> {
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float StayTime = 3.0f;

    // The translated text of the item; nothing when the translation is empty.
    void Show(ELocalizationItem localizationItem, ELocalizationGroup localizationGroup, bool animated = true,
              bool force = true);
    // Shows (when closed or forced) and puts the message in the label either way.
    void Show(const std::string& message, bool animated = true, bool force = true);
    void Show(const char* message, bool animated = true, bool force = true) { Show(std::string(message), animated, force); }
    using IResourcesScreen<UIMessageMiniScreen>::Show;

    void OnButtonClick();

    engine::Text* MessageText() const { return _messageText.Get(); }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    void Setup(engine::CanvasGroup* canvasGroup, engine::Text* messageText, engine::Button* button);

protected:
    void Start() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;

private:
    void PlayShowSequence(float time);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Button> _button;
    engine::Sequence _sequence;
    engine::Tween _fadeOut;
};

}  // namespace Vantor::UI
