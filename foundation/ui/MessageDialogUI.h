/*
 * Holds one reusable dialog whose texts, visible buttons and callbacks are replaced at each
 * showing. Setup wires the parts before Awake runs; callers then pick a Show overload, and
 * MessageDialogButtonUI reports clicks to OnButtonClick. Visibility is the canvas being enabled,
 * so the object itself can stay active while hidden.
 */
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/ELocalizationItem.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/ui/EMessageDialogButton.h"
#include "foundation/ui/MessageDialogButtonUI.h"

namespace Vantor::UI {

// A modal message with a title and up to four buttons; each button acts once per showing.
class MessageDialogUI : public MonoBehaviourSingleton<MessageDialogUI> {
public:
    using Action = std::function<void()>;
    using Buttons = std::map<EMessageDialogButton, std::pair<ELocalizationItem, Action>>;

    void Setup(engine::Canvas* canvas, engine::Text* titleText, engine::Text* messageText,
               std::map<EMessageDialogButton, MessageDialogButtonUI*> buttons);

    // The other overloads end here. Button types absent from the map are hidden.
    void Show(ELocalizationItem titleKey, ELocalizationItem messageKey, const Buttons& buttons);
    void Show(ELocalizationItem messageKey);
    void Show(ELocalizationItem titleKey, ELocalizationItem messageKey);
    void Show(ELocalizationItem titleKey, ELocalizationItem messageKey, ELocalizationItem buttonKey);
    void Show(ELocalizationItem titleKey, ELocalizationItem messageKey, Action callback);
    void Show(ELocalizationItem messageKey, Action callback);
    // Either button is left out when its key is NONE.
    void Show(ELocalizationItem titleKey, ELocalizationItem messageKey, ELocalizationItem okButtonKey, Action okCallback,
              ELocalizationItem cancelButtonKey, Action cancelCallback);

    // Ignores a type that has no entry in the current showing.
    void OnButtonClick(EMessageDialogButton type);
    void Hide();

    bool IsShown() const { return _canvas && _canvas->Enabled(); }

protected:
    void Awake() override;

private:
    static void SetLabel(engine::Text* label, ELocalizationItem key);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _messageText;
    // Wired once by type and kept across showings, unlike the callbacks below.
    std::map<EMessageDialogButton, engine::Ref<MessageDialogButtonUI>> _buttons;
    // Rebuilt by Show and emptied by the first click that matches an entry.
    std::map<EMessageDialogButton, Action> _currentButtons;
};

}  // namespace Vantor::UI
