/*
 * Fills a coin pack's button through the base class and then sets its discount badge.
 */
#include "store/UIShopCoinsItem.h"

#include "engine/core/GameObject.h"
#include "foundation/LocalizationManager.h"

namespace Vantor::Store {

void UIShopCoinsItem::SetShopInfo(const IShopItem* item) {
    ShopButtonWithCountUI::SetShopInfo(item);
    if (item) SetDiscount(*item);
}

void UIShopCoinsItem::SetDiscount(const IShopItem& item) {
    if (!_profitPanelRectTransform || !_profitText) return;
    engine::GameObject* badge = _profitPanelRectTransform->GetGameObject();
    if (item.Discount() <= 0) {
        badge->SetActive(false);
        return;
    }
    std::string text = LocalizationManager::GetLocalization(DiscountKey);
    const std::string value = std::to_string(item.Discount());
    // Replaces the first placeholder, whose 7 characters include the braces: with a discount of
    // 20, "-{VALUE}%" becomes "-20%". A text without it is shown unchanged.
    if (const auto at = text.find("{VALUE}"); at != std::string::npos) text.replace(at, 7, value);
    _profitText->SetText(text);
    badge->SetActive(true);
}

}  // namespace Vantor::Store
