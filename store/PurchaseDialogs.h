#pragma once
// The store's dialogs in the game's message dialog: the test store's confirmation of a purchase,
// which says plainly that it is a test and no money is taken, and the purchase messages.
#include <functional>

#include "puzzle/EMessageType.h"
#include "sdk/store/StoreTypes.h"

namespace Vantor::Store {

class PurchaseDialogs {
public:
    static constexpr const char* TestTitleKey = "IAP/TestPurchase_Title";
    static constexpr const char* TestMessageKey = "IAP/TestPurchase_Message";
    static constexpr const char* TestBuyKey = "IAP/TestPurchase_Buy";

    // Asks to confirm a test purchase; `answer` runs once with the choice (the cross cancels).
    // The activity indicator steps aside while a dialog is up and comes back on a confirmation.
    static void ConfirmTestPurchase(const sdk::store::Product& product, std::function<void(bool)> answer);
    // The message text of the type ("MessageText" + member name) under the shop's title, with OK.
    static void ShowMessage(Words::EMessageType type);
};

}  // namespace Vantor::Store
