/*
 * Keeps the cover panel in step with the player's ad-removal flag by two routes: the stored flag
 * is read when an item is bound or the button is enabled, and the value carried by the event is
 * applied while the button stays enabled.
 */
#include "store/ShopButtonNoAdsUI.h"

#include "foundation/GameEventsManager.h"
#include "shell/ApplicationController.h"

namespace Vantor::Store {

void ShopButtonNoAdsUI::SetShopInfo(const IShopItem* item) {
    if (!item) return;
    ShopButtonUI::SetShopInfo(item);
    CheckNoAdsState();
}

void ShopButtonNoAdsUI::CheckNoAdsState() {
    if (_blockPanel && ApplicationController::HasPlayerDataManager())
        _blockPanel->SetActive(ApplicationController::PlayerDataManager().HasNoAds());
}

void ShopButtonNoAdsUI::OnEnable() {
    // Removing first keeps a single subscription if OnEnable runs twice without OnDisable between.
    GameEventsManager::onHappenedAction.Remove(this, &ShopButtonNoAdsUI::OnGameEventHandler);
    GameEventsManager::onHappenedAction.Add(this, &ShopButtonNoAdsUI::OnGameEventHandler);
    // A change while the button was hidden (its page off screen) shows when it comes back.
    CheckNoAdsState();
}

void ShopButtonNoAdsUI::OnDisable() { GameEventsManager::onHappenedAction.Remove(this, &ShopButtonNoAdsUI::OnGameEventHandler); }

void ShopButtonNoAdsUI::OnGameEventHandler(EGameAction action, const std::any& data) {
    if (action == EGameAction::Player_HasNoAds) OnPlayerHasNoAdsHandler(data);
}

void ShopButtonNoAdsUI::OnPlayerHasNoAdsHandler(const std::any& data) {
    // The pointer form of any_cast gives null for another payload type, so such an event leaves
    // the panel as it is.
    if (const bool* hasNoAds = std::any_cast<bool>(&data); hasNoAds && _blockPanel) _blockPanel->SetActive(*hasNoAds);
}

}  // namespace Vantor::Store
