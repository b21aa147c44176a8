/*
 * Turns a tap into a request to enter or leave letter-select mode, announced as a game event with
 * the item attached. CanButtonClick comes first and may buy the item on the way. Nothing here
 * spends the item.
 */
#include "gameplay/screen/UILetterSelectButton.h"

#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "gameplay/screen/TapFeedback.h"
#include "puzzle/InventoryController.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

void UILetterSelectButton::OnButtonClick() {
    if (!CanButtonClick(_inventoryItem)) return;
    TapFeedback::Play();
    const bool selecting = GameStateController::Instance().IsLetterSelect.Value();
    GameEventsManager::LogActionHandler(selecting ? EGameAction::LetterSelectDisable : EGameAction::LetterSelectEnable,
                                        _inventoryItem);
}

bool UILetterSelectButton::CanButtonClick(EInventoryItem item) {
    // Not usable in this level: an owned item is kept for another.
    if (_hintState == EHintState::CANNOT_USE) return false;
    InventoryController* inventory = InventoryController::Instance();
    // Asks the inventory directly, so an owned item is accepted before the stored state can lead
    // to the lock message, the shop or a purchase.
    if (inventory && inventory->HasCount(item)) return true;
    switch (_hintState) {
        case EHintState::NONE:
        case EHintState::CANNOT_USE:
        case EHintState::NO_COUNT:
            return false;
        case EHintState::LOCKED:
            OnLockedButtonClick();
            return false;
        case EHintState::CANNOT_BUY:
            OnOpenShopClick();
            return false;
        default:
            return BuyItem();
    }
}

bool UILetterSelectButton::BuyItem() {
    InventoryController* inventory = InventoryController::Instance();
    const int price = GetCoinsPrice();
    // Checked before any coins are taken: there must be an inventory to receive the item and a
    // real price to pay.
    if (!inventory || price <= 0) return false;
    // Payment comes before the item. At a price of 50 the change is -50, and if it is refused no
    // item is added.
    if (!ApplicationController::PlayerDataManager().ChangeCoinsCount(-price, true, ERewardsReason::GAME_HINT_BUY))
        return false;
    inventory->Increment(_inventoryItem, 1, true);
    return true;
}

}  // namespace Vantor::Words
