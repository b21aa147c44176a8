#pragma once
// A coin pack: price, coin count and the discount badge ("Shop_Discount" with VALUE).
#include "engine/core/RectTransform.h"
#include "store/ShopButtonWithCountUI.h"

namespace Vantor::Store {

class UIShopCoinsItem : public ShopButtonWithCountUI {
public:
    static constexpr const char* DiscountKey = "Shop_Discount";

    engine::Ref<engine::Text> _profitText;
    engine::Ref<engine::RectTransform> _profitPanelRectTransform;

    void SetShopInfo(const IShopItem* item) override;
    // No badge for a discount of 0 or less; else the badge reads the discount.
    virtual void SetDiscount(const IShopItem& item);
};

}  // namespace Vantor::Store
