/*
 * Fills a wired dialog with localized texts and runs the callback of the button clicked. The short
 * Show overloads build a Buttons map and end in the overload that takes one, which sets labels and
 * buttons, stores the callbacks and turns the canvas on. Clicks arrive from the button components
 * through OnButtonClick.
 */
#include "foundation/ui/MessageDialogUI.h"

#include "engine/core/GameObject.h"
#include "foundation/LocalizationManager.h"

namespace Vantor::UI {

void MessageDialogUI::Setup(engine::Canvas* canvas, engine::Text* titleText, engine::Text* messageText,
                            std::map<EMessageDialogButton, MessageDialogButtonUI*> buttons) {
    _canvas = canvas;
    _titleText = titleText;
    _messageText = messageText;
    for (auto& [type, button] : buttons) _buttons[type] = button;
}

void MessageDialogUI::Awake() {
    MonoBehaviourSingleton<MessageDialogUI>::Awake();
    // An object that is not the registered instance leaves its canvas as it is.
    if (!IsInstance()) return;
    if (_canvas) _canvas->SetEnabled(false);
}

// NONE switches the label off and leaves its old text in place, unseen.
void MessageDialogUI::SetLabel(engine::Text* label, ELocalizationItem key) {
    if (!label) return;
    const bool shown = key != ELocalizationItem::NONE;
    label->SetEnabled(shown);
    if (shown) label->SetText(LocalizationManager::GetLocalization(key));
}

void MessageDialogUI::Show(ELocalizationItem titleKey, ELocalizationItem messageKey, const Buttons& buttons) {
    SetLabel(_titleText.Get(), titleKey);
    SetLabel(_messageText.Get(), messageKey);
    // Callbacks left from an earlier showing must not answer clicks in this one.
    _currentButtons.clear();
    for (auto& [type, button] : _buttons) {
        if (!button) continue;
        auto wanted = buttons.find(type);
        // A wired button the caller did not ask for is hidden, so one left over from the last
        // showing does not stay visible.
        button->GetGameObject()->SetActive(wanted != buttons.end());
        if (wanted != buttons.end()) button->SetText(LocalizationManager::GetLocalization(wanted->second.first));
    }
    for (const auto& [type, entry] : buttons) _currentButtons[type] = entry.second;
    // Turned on last, when texts, buttons and callbacks are all in place.
    if (_canvas) _canvas->SetEnabled(true);
}

void MessageDialogUI::Show(ELocalizationItem messageKey) { Show(ELocalizationItem::NONE, messageKey); }

void MessageDialogUI::Show(ELocalizationItem titleKey, ELocalizationItem messageKey) {
    Show(titleKey, messageKey, ELocalizationItem::Ok);
}

void MessageDialogUI::Show(ELocalizationItem titleKey, ELocalizationItem messageKey, ELocalizationItem buttonKey) {
    // The null action is allowed: OnButtonClick tests it before the call.
    Show(titleKey, messageKey, Buttons{{EMessageDialogButton::OK, {buttonKey, nullptr}}});
}

void MessageDialogUI::Show(ELocalizationItem titleKey, ELocalizationItem messageKey, Action callback) {
    Show(titleKey, messageKey, Buttons{{EMessageDialogButton::OK, {ELocalizationItem::Ok, std::move(callback)}}});
}

void MessageDialogUI::Show(ELocalizationItem messageKey, Action callback) {
    Show(ELocalizationItem::NONE, messageKey, std::move(callback));
}

// A NONE key leaves its button out and its callback unused: Ok with a cancel key of NONE shows the
// OK button alone.
void MessageDialogUI::Show(ELocalizationItem titleKey, ELocalizationItem messageKey, ELocalizationItem okButtonKey,
                           Action okCallback, ELocalizationItem cancelButtonKey, Action cancelCallback) {
    Buttons buttons;
    if (okButtonKey != ELocalizationItem::NONE) buttons[EMessageDialogButton::OK] = {okButtonKey, std::move(okCallback)};
    if (cancelButtonKey != ELocalizationItem::NONE)
        buttons[EMessageDialogButton::CANCEL] = {cancelButtonKey, std::move(cancelCallback)};
    Show(titleKey, messageKey, buttons);
}

void MessageDialogUI::OnButtonClick(EMessageDialogButton type) {
    auto found = _currentButtons.find(type);
    if (found == _currentButtons.end()) return;
    // Moved out and the map cleared before the call, because the action may call Show and refill
    // the map; clearing afterwards would wipe the new callbacks. It also means one click disarms
    // all buttons, so a second click finds nothing.
    Action action = std::move(found->second);
    _currentButtons.clear();
    if (action) action();
}

void MessageDialogUI::Hide() {
    if (_canvas) _canvas->SetEnabled(false);
}

}  // namespace Vantor::UI
