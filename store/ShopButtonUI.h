#pragma once
// A buy button bound to one catalogue id: it shows the item's display price and raises onClick
// with the id on a tap.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/IShopItem.h"

namespace Vantor::Store {

class ShopButtonUI : public engine::Behaviour {
public:
    engine::Event<EInAppPurchaseItem> onClick;

    // Design data.
    EInAppPurchaseItem _itemId = EInAppPurchaseItem::NONE;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _priceValueText;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Animator>> _advancedAnimators;

    virtual EInAppPurchaseItem ItemId() const { return _itemId; }
    virtual void SetItemId(EInAppPurchaseItem itemId) { _itemId = itemId; }
    // The item's display price; nothing for none.
    virtual void SetShopInfo(const IShopItem* item);
    virtual void SetPriceValue(const std::string& text);
    virtual void OnButtonClick();
    virtual void SetActive(bool active) { SetStateAnimator(active); }
    virtual void SetStateAnimator(bool state);

protected:
    void Awake() override;
};

}  // namespace Vantor::Store
