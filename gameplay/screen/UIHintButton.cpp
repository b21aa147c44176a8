/*
 * Works out which state an item button is in, shows the matching panels and decides what a tap
 * does. Level, coin and inventory events lead to UpdateState, which gathers four conditions,
 * stores one _hintState and switches the panels. A tap reads that stored state: it passes the item
 * on for use, explains the lock, opens the shop or does nothing. Taps therefore depend on the
 * state being refreshed whenever the level, the coins or the item's count change.
 */
#include "gameplay/screen/UIHintButton.h"

#include "foundation/LocalizationManager.h"
#include "foundation/ui/UIMessageMiniScreen.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/TapFeedback.h"
#include "gameplay/screen/TextParameters.h"
#include "puzzle/InventoryController.h"
#include "puzzle/LevelItemExtensions.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

void UIHintButton::SetupHint(const HintParts& parts) {
    // Copies the settings and turns the raw pointers into the button's own references. Nothing is
    // redrawn here, so this has to run before the first state update.
    _inventoryItem = parts.item;
    _checkCompleteAfterUseIt = parts.checkCompleteAfterUseIt;
    _canLocked = parts.canLocked;
    _lockedPanels = ToPanels(parts.lockedPanels);
    _hasCount = parts.hasCount;
    _useWithoutCount = parts.useWithoutCount;
    _countPanels = ToPanels(parts.countPanels);
    _countTexts.assign(parts.countTexts.begin(), parts.countTexts.end());
    _hasPrice = parts.hasPrice;
    _pricePanels = ToPanels(parts.pricePanels);
    _priceTexts.assign(parts.priceTexts.begin(), parts.priceTexts.end());
}

void UIHintButton::Start() {
    UIBaseGameHelpButton::Start();
    if (InventoryController* inventory = InventoryController::Instance())
        inventory->onChangeInventoryItemCount.Add(this, &UIHintButton::OnChangeInventoryItemCount);
}

void UIHintButton::OnDestroy() {
    // At teardown the inventory may already be gone, so the handler is removed only if an instance
    // exists.
    if (InventoryController::HasInstance())
        InventoryController::Instance()->onChangeInventoryItemCount.Remove(this, &UIHintButton::OnChangeInventoryItemCount);
    UIBaseGameHelpButton::OnDestroy();
}

void UIHintButton::OnChangeInventoryItemCount(EInventoryItem item, int count) {
    (void)count;
    // The event arrives for other items too. The new count is read back from the inventory during
    // the update, not taken from the argument.
    if (item == _inventoryItem) UpdateState();
}

void UIHintButton::OnGameEventHandler(EGameAction action, const std::any& data) {
    UIBaseGameHelpButton::OnGameEventHandler(action, data);
    // A coin change can move the button between affordable and not affordable, even with the same
    // count and level.
    if (action == EGameAction::ChangeCoins) UpdateState();
}

void UIHintButton::OnLevelInit(const LevelItemPtr& level) {
    UpdateState(level);
    if (InventoryController* inventory = InventoryController::Instance())
        inventory->CheckInitInventoryItem(_inventoryItem, level.get());
    // The state is worked out again because the inventory check above can change what the first
    // pass saw.
    UpdateState(level);
}

void UIHintButton::UpdateState(const LevelItemPtr& level) {
    // Each flag switches its condition off as a whole: without _canLocked the button is never
    // shown as locked by level, and without _hasPrice a coin price is ignored.
    const bool canUse = IsCanUse(level);
    const bool isLocked = _canLocked && !IsUnlocked(level);
    const bool hasCount = _hasCount && HasCount();
    const bool canBuy = _hasPrice && CanBuyByCoins();
    UpdateState(canUse, isLocked, hasCount, canBuy);
}

void UIHintButton::UpdateState(bool canUse, bool isLocked, bool hasCount, bool canBuy) {
    // Everything is hidden first, so panels of the previous state cannot linger beside those of
    // the new one.
    for (const Panels* panels : {&_countPanels, &_lockedPanels, &_pricePanels, &_fallbackPanels})
        SetPanelsStates(*panels, false);
    // The order sets the priority. An owned item wins over the level lock, so with a count of 2 on
    // a locked level the state is HAS_COUNT; a level where the item cannot be used wins over both.
    if (!canUse) {
        _hintState = EHintState::CANNOT_USE;
        SetPanelsStates(_lockedPanels, true);
    } else if (hasCount) {
        _hintState = EHintState::HAS_COUNT;
        UpdateCount();
        SetPanelsStates(_countPanels, true);
    } else if (isLocked) {
        _hintState = EHintState::LOCKED;
        SetPanelsStates(_lockedPanels, true);
    } else if (canBuy) {
        // The price shows whether or not the player can pay. At a price of 50, 50 coins give
        // CAN_BUY and 30 give CANNOT_BUY, and a tap in the latter state opens the shop.
        _hintState = CanBuyItem() ? EHintState::CAN_BUY : EHintState::CANNOT_BUY;
        UpdatePrice();
        SetPanelsStates(_pricePanels, true);
    } else {
        _hintState = EHintState::CANNOT_BUY;
        if (_hasCount) {
            UpdateCount();
            SetPanelsStates(_countPanels, true);
            _hintState = EHintState::NO_COUNT;
            // Leaves before the grey veil is shown, so only the count panel is visible.
            if (_useWithoutCount) return;
        }
        SetPanelsStates(_fallbackPanels, true);
    }
}

void UIHintButton::OnButtonClick() {
    if (CanButtonClick(_inventoryItem)) UseItem();
}

bool UIHintButton::CanButtonClick(EInventoryItem item) {
    (void)item;
    // More than a query: the locked and unaffordable cases show their message or the shop before
    // returning false. NONE, CANNOT_USE and NO_COUNT fall to the default and do nothing.
    switch (_hintState) {
        case EHintState::LOCKED:
            OnLockedButtonClick();
            return false;
        case EHintState::CANNOT_BUY:
            OnUnavailableButtonClick();
            return false;
        case EHintState::CAN_USE:
        case EHintState::HAS_COUNT:
        case EHintState::CAN_BUY:
            return true;
        default:
            return false;
    }
}

// Neither the count nor the coins change here; the linked handler receives the button, the item
// and the completion flag.
void UIHintButton::UseItem() { GameplayLinks::onGetHintClick(this, _inventoryItem, _checkCompleteAfterUseIt); }

void UIHintButton::OnUnavailableButtonClick() { OnOpenShopClick(); }

void UIHintButton::OnLockedButtonClick() {
    InventoryController* inventory = InventoryController::Instance();
    const InventoryItemModel* model = inventory ? inventory->GetInventoryItem(_inventoryItem, false, true) : nullptr;
    // Without an unlock level there is no distance to tell the player, so no message appears.
    if (!model || model->InitializeLevel().empty()) return;
    const LevelItemPtr level = CurrentLevel();
    const int distance = LevelItemExtensions::GetDistance(level.get(), model->InitializeLevel());
    const std::string text = TextParameters::Fill(LocalizationManager::GetLocalization("Message_Booster_Locked"),
                                                  "COUNT", std::to_string(distance));
    if (UI::UIMessageMiniScreen* toast = UI::UIMessageMiniScreen::Instance()) toast->Show(text, true, true);
}

void UIHintButton::OnOpenShopClick() {
    TapFeedback::Play();
    GameplayLinks::showShop();
}

void UIHintButton::PlayPressEffect() {
    if (!_buttonAnimator) return;
    // Enabled before the trigger is set, so the press animation starts even if the animator was
    // switched off.
    _buttonAnimator->SetEnabled(true);
    _buttonAnimator->SetTrigger(_animationPressKey);
}

bool UIHintButton::IsUnlocked() { return IsUnlocked(CurrentLevel()); }

bool UIHintButton::IsUnlocked(const LevelItemPtr& level) {
    InventoryController* inventory = InventoryController::Instance();
    // With no inventory the item counts as locked.
    return inventory && inventory->IsUnlocked(_inventoryItem, level.get());
}

int UIHintButton::GetCoinsPrice() {
    InventoryController* inventory = InventoryController::Instance();
    return inventory ? inventory->GetCoinsPrice(_inventoryItem) : 0;
}

bool UIHintButton::CanBuyByCoins() { return GetCoinsPrice() > 0; }

bool UIHintButton::CanBuyItem() {
    const int price = GetCoinsPrice();
    // A price of 0 means the item is not sold for coins, so it is refused even though any balance
    // would cover it.
    return price > 0 && ApplicationController::PlayerDataManager().CoinsCount() >= price;
}

int UIHintButton::GetCount() {
    InventoryController* inventory = InventoryController::Instance();
    return inventory ? inventory->GetCount(_inventoryItem) : 0;
}

bool UIHintButton::HasCount() { return GetCount() > 0; }

void UIHintButton::UpdatePrice() { UpdatePrice(GetCoinsPrice()); }

void UIHintButton::UpdatePrice(int price) {
    // A price of 0 or less leaves the old text in place.
    if (price > 0) SetTexts(_priceTexts, std::to_string(price));
}

void UIHintButton::UpdateCount() { SetTexts(_countTexts, std::to_string(GetCount())); }

void UIHintButton::SetTexts(const Texts& labels, const std::string& text) {
    for (const auto& label : labels)
        if (label) label->SetText(text);
}

}  // namespace Vantor::Words
