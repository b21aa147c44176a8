/*
 * Relays between a shop page's buttons and the screen that owns the page. Clicks of the single
 * buttons come out as one onBuyButtonClick event, while product data and the active state are
 * passed down to each button.
 */
#include "store/UIShopItemsContainer.h"

#include "engine/core/GameObject.h"

namespace Vantor::Store {

void UIShopItemsContainer::Awake() {
    // Subscribes the buttons listed at this moment, so _shopItems must be filled before Awake
    // runs.
    for (auto& button : _shopItems)
        if (button) button->onClick.Add(this, &UIShopItemsContainer::OnButtonBuyClick);
    if (_scrollPaginatorPage) {
        _scrollPaginatorPage->onSetActive.Add(this, &UIShopItemsContainer::OnSetPageActiveHandler);
        _scrollPaginatorPage->ontSetState.Add(this, &UIShopItemsContainer::OntSetPageStateHandler);
        _scrollPaginatorPage->onSetVisible.Add(this, &UIShopItemsContainer::OnSetPageVisibleHandler);
    }
}

void UIShopItemsContainer::UpdateShopInfo() { UpdateShopInfo(ShopDataConfigs::Instance()); }

// A null catalogue clears the info of each button by handing it null.
void UIShopItemsContainer::UpdateShopInfo(const ShopDataConfigs* catalogue) {
    for (auto& button : _shopItems)
        if (button) button->SetShopInfo(catalogue ? catalogue->GetStoreItemByItemId(button->ItemId()) : nullptr);
}

void UIShopItemsContainer::SetActive(bool active) {
    for (auto& button : _shopItems)
        if (button) button->SetActive(active);
    SetStateAnimator(active);
}

void UIShopItemsContainer::SetStateAnimator(bool state) {
    for (auto& animator : _animators)
        if (animator) animator->SetEnabled(state);
}

void UIShopItemsContainer::OnButtonBuyClick(EInAppPurchaseItem item) { onBuyButtonClick.Invoke(item); }

void UIShopItemsContainer::UpdateShopItems() {
    _shopItems.clear();
    // The true argument includes buttons on inactive objects, so hidden ones are collected too.
    for (auto* button : GetGameObject()->GetComponentsInChildren<ShopButtonUI>(true)) _shopItems.emplace_back(button);
}

}  // namespace Vantor::Store
