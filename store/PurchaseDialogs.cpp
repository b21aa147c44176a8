/*
 * Shows store texts in the game's message dialog, which takes its own texts by localisation key.
 * Show opens the dialog and then overwrites title, message and OK label; ConfirmTestPurchase uses
 * it to ask about a test purchase and pass the answer on, ShowMessage to tell the player something
 * that needs no answer.
 */
#include "store/PurchaseDialogs.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/ActivityIndicatorController.h"
#include "foundation/ui/MessageDialogUIPrefab.h"
#include "puzzle/GameStrings.h"

namespace Vantor::Store {

namespace {

using UI::EMessageDialogButton;

// A missing path or a node without a Text is passed over silently, which leaves the keyed text on
// screen.
void SetLabel(UI::MessageDialogUI* dialog, const char* path, const std::string& text) {
    engine::Transform* found = dialog->GetTransform()->Find(path);
    engine::Text* label = found ? found->GetGameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    label->SetEnabled(true);
    label->SetText(text);
}

// Shows the dialog with its buttons, then puts the store's own texts in place of the keyed ones.
void Show(const std::string& title, const std::string& message, const UI::MessageDialogUI::Buttons& buttons,
          const std::string& okLabel) {
    UI::MessageDialogUI* dialog = UI::MessageDialogUIPrefab::Ensure();
    if (!dialog) return;
    // The indicator sits above the dialog: it steps aside so the dialog can be answered.
    if (auto* indicator = UI::ActivityIndicatorController::Instance(); indicator && indicator->GetGameObject()->ActiveSelf())
        indicator->StopIndicator(true);
    // Has to run before the labels are set, or the keyed texts would replace them. ShopTitle
    // merely fills both keys, since neither text is meant to stay.
    dialog->Show(ELocalizationItem::ShopTitle, ELocalizationItem::ShopTitle, buttons);
    SetLabel(dialog, "Card/Title", title);
    SetLabel(dialog, "Card/Message", message);
    for (auto* button : dialog->GetGameObject()->GetComponentsInChildren<UI::MessageDialogButtonUI>(true))
        if (button->Type() == EMessageDialogButton::OK) button->SetText(okLabel);
}

void HideDialog() {
    if (auto* dialog = UI::MessageDialogUI::Instance()) dialog->Hide();
}

// The search resumes behind the inserted text, so a replacement containing the pattern is not
// replaced again. The pattern must not be empty, as that matches at every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void PurchaseDialogs::ConfirmTestPurchase(const sdk::store::Product& product, std::function<void(bool)> answer) {
    // The three buttons hold copies of reply; the shared pointer makes them all call the same
    // answer object.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // The dialog is hidden first, so an answer that opens another dialog does not see it closed
    // again. After a confirmation the dimming that Show took away returns before the answer runs,
    // so whatever ends the purchase can still stop it.
    const auto reply = [shared](bool confirmed) {
        HideDialog();
        if (confirmed)
            if (auto* dim = UI::ActivityIndicatorController::Instance()) dim->LaunchIndicator();
        if (*shared) (*shared)(confirmed);
    };
    std::string message = LocalizationManager::GetLocalization(TestMessageKey);
    message = ReplaceAll(message, "{TITLE}", product.metadata.localizedTitle);
    message = ReplaceAll(message, "{PRICE}", product.metadata.localizedPriceString);
    Show(LocalizationManager::GetLocalization(TestTitleKey), message,
         {{EMessageDialogButton::OK, {ELocalizationItem::Ok, [reply] { reply(true); }}},
          {EMessageDialogButton::CANCEL, {ELocalizationItem::Cancel, [reply] { reply(false); }}},
          {EMessageDialogButton::CLOSE, {ELocalizationItem::Cancel, [reply] { reply(false); }}}},
         LocalizationManager::GetLocalization(TestBuyKey));
}

void PurchaseDialogs::ShowMessage(Words::EMessageType type) {
    Show(LocalizationManager::GetLocalization(ELocalizationItem::ShopTitle),
         Words::GameStrings::GetLocalizedMessageText(type),
         {{EMessageDialogButton::OK, {ELocalizationItem::Ok, &HideDialog}},
          {EMessageDialogButton::CLOSE, {ELocalizationItem::Ok, &HideDialog}}},
         LocalizationManager::GetLocalization(ELocalizationItem::Ok));
}

}  // namespace Vantor::Store
