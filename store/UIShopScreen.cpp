/*
 * Runs the shop popup, either as a light wrapper that forwards to a loaded window or as the window
 * itself. Opening subscribes to the purchase events; a buy click blocks the screen and starts the
 * purchase, and the success or failure event lifts the block. The subscriptions last until the
 * popup is fully hidden or destroyed, so a result that arrives during the hide is still handled.
 */
#include "store/UIShopScreen.h"

#include "engine/core/Engine.h"
#include "foundation/GameEventsManager.h"
#include "foundation/SoundManager.h"
#include "store/InAppPurchasesManager.h"
#include "store/PurchaseDialogs.h"
#include "store/ShopDataConfigs.h"
#include "store/UIShopScreenPrefab.h"

namespace Vantor::Store {

namespace {
void PlaySound(ESound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}
}  // namespace

// Builds the window on demand when none exists. While the engine is stopping it returns null
// instead, so callers must check the result.
UIShopScreen* UIShopScreen::Instance() {
    if (UIShopScreen* popup = PopupScreenSingleton<UIShopScreen>::Instance()) return popup;
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UIShopScreenPrefab::Build(nullptr);
    return built ? built->GetComponent<UIShopScreen>() : nullptr;
}

void UIShopScreen::Awake() {
    IResourcesPopupScreen<UIShopScreen>::Awake();
    // The wrapper stops here; the buttons and the block image are set up by the real window.
    if (IsResourcesWrapper()) return;
    _blocker.SetBlockImage(_blockImage.Get());
    UpdateShopItems(true);
    DeactivateBlockImage();
}

void UIShopScreen::Show(EShopPage page, bool animated, bool force) {
    // The wrapper passes the call on, and nothing opens if no window could be loaded.
    if (IsResourcesWrapper()) {
        if (UIShopScreen* window = LoadedWindow()) window->Show(page, animated, force);
        return;
    }
    // Stored before the base Show, so the page is known to whatever runs during the opening.
    _startPage = page;
    IResourcesPopupScreen<UIShopScreen>::Show(animated, force);
}

void UIShopScreen::UpdateShopItems(bool init) {
    const ShopDataConfigs* catalogue = ShopDataConfigs::Instance();
    for (auto& page : _shopItemsContainers) {
        if (!page) continue;
        // Handlers are added on the first pass alone; adding them on each refresh would make one
        // click start several purchases.
        if (init) page->onBuyButtonClick.Add(this, &UIShopScreen::OnBuyClick);
        page->UpdateShopInfo(catalogue);
    }
}

void UIShopScreen::SetShopItemsActive(bool active) {
    for (auto& page : _shopItemsContainers)
        if (page) page->SetActive(active);
}

void UIShopScreen::SubscribeStoreEvents() {
    // Removing first keeps one handler per event, even when the popup is shown again without a
    // completed hide.
    UnsubscribeStoreEvents();
    InAppPurchasesManager::onInitialized.Add(this, &UIShopScreen::SetShopInfo);
    InAppPurchasesManager::onPurchaseSucceed.Add(this, &UIShopScreen::OnPurchaseSuccess);
    InAppPurchasesManager::onPurchaseFailed.Add(this, &UIShopScreen::OnPurchaseFailed);
}

void UIShopScreen::UnsubscribeStoreEvents() {
    InAppPurchasesManager::onInitialized.Remove(this, &UIShopScreen::SetShopInfo);
    InAppPurchasesManager::onPurchaseSucceed.Remove(this, &UIShopScreen::OnPurchaseSuccess);
    InAppPurchasesManager::onPurchaseFailed.Remove(this, &UIShopScreen::OnPurchaseFailed);
}

void UIShopScreen::OnBeforeShow() {
    // The base publishes Popup_Enable.
    IResourcesPopupScreen<UIShopScreen>::OnBeforeShow();
    SubscribeStoreEvents();
    PlaySound(ESound::popup_appear);
    GameEventsManager::LogActionHandler(EGameAction::Store_Enable);
    SetShopInfo();
}

void UIShopScreen::OnBeforeHide() {
    IResourcesPopupScreen<UIShopScreen>::OnBeforeHide();
    SetShopItemsActive(false);
    PlaySound(ESound::popup_disappear);
}

void UIShopScreen::OnAfterHide() {
    // Read before the base call, which may change it. A popup that was never shown skips the rest.
    const bool shown = _showEvent;
    // The base publishes Popup_Disable when the popup had been shown.
    IResourcesPopupScreen<UIShopScreen>::OnAfterHide();
    if (!shown) return;
    if (GameEventsManager::HasInstance()) GameEventsManager::LogActionHandler(EGameAction::Store_Disable);
    UnsubscribeStoreEvents();
    DeactivateBlockImage();
}

void UIShopScreen::OnCloseClick() {
    // Ignores the close button while the popup is still opening or already closing.
    if (ScreenState() == UI::EScreenState::OPEN) IResourcesPopupScreen<UIShopScreen>::OnCloseClick();
}

void UIShopScreen::OnDestroy() {
    DeactivateBlockImage();
    IResourcesPopupScreen<UIShopScreen>::OnDestroy();
    // Covers a popup destroyed while open, which would otherwise leave its handlers on the static
    // store events.
    UnsubscribeStoreEvents();
}

void UIShopScreen::OnBuyClick(EInAppPurchaseItem item) {
    PlaySound(ESound::button_buy_gold);
    // Blocks before the purchase starts: OnPurchaseFailed acts only while blocked, so a failure
    // reported from inside MakePurchase would be missed otherwise.
    ActivateBlockImage();
    // False means the purchase did not start, so the block is lifted here without waiting for an
    // event.
    if (!InAppPurchasesManager::MakePurchase(item, UI::EScreenId::Shop)) {
        DeactivateBlockImage();
        ShowErrorMessage(Words::EMessageType::PurchaseError);
    }
}

void UIShopScreen::OnPurchaseSuccess(const IShopItem&, UI::EScreenId) {
    PlaySound(ESound::button_buy_gold);
    DeactivateBlockImage();
}

void UIShopScreen::OnPurchaseFailed(const IShopItem*, sdk::store::PurchaseFailureReason reason) {
    // Without a block this screen is not waiting for a purchase, so the failure is not reported
    // here.
    if (!IsBlocked()) return;
    DeactivateBlockImage();
    // A player who cancelled gets the screen back without an error message.
    if (reason != sdk::store::PurchaseFailureReason::UserCancelled) ShowErrorMessage(Words::EMessageType::PurchaseError);
}

void UIShopScreen::ActivateBlockImage() { _blocker.Activate(); }

void UIShopScreen::DeactivateBlockImage() { _blocker.Deactivate(); }

void UIShopScreen::ShowErrorMessage(Words::EMessageType type) { PurchaseDialogs::ShowMessage(type); }

}  // namespace Vantor::Store
