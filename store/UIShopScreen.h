#pragma once
// The shop popup: pages of buy buttons swiped with the paginator. Opening it refreshes every
// price from the catalogue; a tap starts the purchase through the purchase manager, dims the shop
// (block image and activity indicator) until the store answers, and shows the purchase error when
// the purchase cannot start or fails for any reason but the player's own cancel. The goods are
// granted by the reward routine.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/ui/EScreenId.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "puzzle/EMessageType.h"
#include "sdk/store/StoreTypes.h"
#include "store/EShopPage.h"
#include "store/IShopItem.h"
#include "store/PurchaseBlocker.h"
#include "store/UIShopItemsContainer.h"

namespace Vantor::Store {

class UIShopScreen : public UI::IResourcesPopupScreen<UIShopScreen> {
public:
    static constexpr const char* TitleKey = "ShopTitle";

    // Design data.
    std::vector<engine::Ref<UIShopItemsContainer>> _shopItemsContainers;
    engine::Ref<engine::GameObject> _blockImage;

    // The live popup, else the real one built from its template as its own canvas root.
    static UIShopScreen* Instance();

    virtual void Show(EShopPage page, bool animated, bool force);
    void Show(bool animated = true, bool force = false) override { Show(EShopPage::Coins, animated, force); }
    void OnCloseClick() override;

    virtual void SetShopInfo() { UpdateShopItems(false); }
    virtual void UpdateShopItems(bool init);
    virtual void SetShopItemsActive(bool active);
    virtual void OnBuyClick(EInAppPurchaseItem item);
    virtual void OnPurchaseSuccess(const IShopItem& item, UI::EScreenId screenId);
    virtual void OnPurchaseFailed(const IShopItem* item, sdk::store::PurchaseFailureReason reason);
    virtual void ActivateBlockImage();
    virtual void DeactivateBlockImage();
    virtual void ShowErrorMessage(Words::EMessageType type);

    bool IsBlocked() const { return _blocker.IsActive(); }
    EShopPage StartPage() const { return _startPage; }

protected:
    void Awake() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;
    void OnDestroy() override;

    virtual void SubscribeStoreEvents();
    virtual void UnsubscribeStoreEvents();

private:
    EShopPage _startPage = EShopPage::Coins;
    PurchaseBlocker _blocker;
};

}  // namespace Vantor::Store

namespace Vantor {
using Store::UIShopScreen;
}
