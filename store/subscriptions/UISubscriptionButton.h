#pragma once
// A plan button of the subscription popup: a tap raises `onClick`; it holds two looks, the chosen
// one and the other.
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "store/subscriptions/UISubscriptionButtonInfo.h"

namespace Vantor::Screens::Subscriptions {

class UISubscriptionButton : public engine::Behaviour {
public:
    // Design data.
    engine::Ref<engine::Button> _button;
    engine::Ref<UISubscriptionButtonInfo> _activeInfoPanel;
    engine::Ref<UISubscriptionButtonInfo> _inactiveInfoPanel;

    engine::Event<UISubscriptionButton*> onClick;

    using Plan = std::shared_ptr<const Store::SubscriptionItem>;

    virtual const Plan& SubscriptionItem() const { return _subscriptionItem; }
    virtual void SetSubscriptionItem(Plan plan) { _subscriptionItem = std::move(plan); }
    virtual Store::EInAppPurchaseItem ItemId() const {
        return _subscriptionItem ? _subscriptionItem->ItemId() : Store::EInAppPurchaseItem::NONE;
    }
    virtual void SetShopInfo(const Plan& plan, bool canTrial, std::optional<int> profit);
    virtual void SetActive(bool active, bool animated);
    virtual void OnButtonClick() { onClick.Invoke(this); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Plan _subscriptionItem;
};

}  // namespace Vantor::Screens::Subscriptions
