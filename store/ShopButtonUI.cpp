/*
 * Turns a tap into an event with the item's id and writes the price; a missing button, text or
 * animator is skipped.
 */
#include "store/ShopButtonUI.h"

namespace Vantor::Store {

void ShopButtonUI::Awake() {
    if (_button) _button->onClick.Add(this, &ShopButtonUI::OnButtonClick);
    // Animators stay off until SetActive or SetStateAnimator turns them on.
    SetStateAnimator(false);
}

void ShopButtonUI::SetShopInfo(const IShopItem* item) {
    if (item) SetPriceValue(item->Price());
}

void ShopButtonUI::SetPriceValue(const std::string& text) {
    if (_priceValueText) _priceValueText->SetText(text);
}

void ShopButtonUI::OnButtonClick() { onClick.Invoke(ItemId()); }

void ShopButtonUI::SetStateAnimator(bool state) {
    if (_animator) _animator->SetEnabled(state);
    for (auto& animator : _advancedAnimators)
        if (animator) animator->SetEnabled(state);
}

}  // namespace Vantor::Store
