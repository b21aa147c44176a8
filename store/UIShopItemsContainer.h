#pragma once
// One page of the shop: its buy buttons, the paginator page it lives on, and its animators.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/ui/ScrollPaginatorPage.h"
#include "store/ShopButtonUI.h"
#include "store/ShopDataConfigs.h"

namespace Vantor::Store {

class UIShopItemsContainer : public engine::Behaviour {
public:
    engine::Event<EInAppPurchaseItem> onBuyButtonClick;

    // Design data.
    std::vector<engine::Ref<ShopButtonUI>> _shopItems;
    engine::Ref<UI::ScrollPaginatorPage> _scrollPaginatorPage;
    std::vector<engine::Ref<engine::Animator>> _animators;

    virtual void UpdateShopInfo();
    // Each button gets the catalogue item of its id (none when absent).
    virtual void UpdateShopInfo(const ShopDataConfigs* catalogue);
    virtual void SetActive(bool active);
    virtual void OnButtonBuyClick(EInAppPurchaseItem item);
    virtual void OntSetPageStateHandler(bool /*state*/) {}
    virtual void OnSetPageActiveHandler(bool /*active*/) {}
    virtual void OnSetPageVisibleHandler(bool /*visible*/) {}
    virtual void SetStateAnimator(bool state);
    // Collects every button under the page / forgets them.
    virtual void ClearShopItems() { _shopItems.clear(); }
    virtual void UpdateShopItems();

protected:
    void Awake() override;
};

}  // namespace Vantor::Store
