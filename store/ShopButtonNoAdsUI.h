#pragma once
// The ad-removal button: its price, and a panel that covers it once ads are off.
#include <any>

#include "engine/core/GameObject.h"
#include "foundation/EGameAction.h"
#include "store/ShopButtonUI.h"

namespace Vantor::Store {

class ShopButtonNoAdsUI : public ShopButtonUI {
public:
    engine::Ref<engine::GameObject> _blockPanel;

    void SetShopInfo(const IShopItem* item) override;
    virtual void CheckNoAdsState();
    virtual void OnGameEventHandler(EGameAction action, const std::any& data);
    virtual void OnPlayerHasNoAdsHandler(const std::any& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantor::Store
