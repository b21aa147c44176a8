/*
 * Ties one subscription plan to a clickable card. Setup stores the parts, Awake subscribes to the
 * button, SetShopInfo fills both looks and SetActive switches between them. Setup has to come
 * before Awake, because Awake attaches the tap handler only to a button that is already set.
 */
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
    struct Parts {
        engine::Button* button = nullptr;
        UISubscriptionButtonInfo* activeInfoPanel = nullptr;    // the card's look while chosen
        UISubscriptionButtonInfo* inactiveInfoPanel = nullptr;  // and while not
    };
    void Setup(const Parts& parts) {
        _button = parts.button;
        _activeInfoPanel = parts.activeInfoPanel;
        _inactiveInfoPanel = parts.inactiveInfoPanel;
    }

    engine::Event<UISubscriptionButton*> onClick;

    using Plan = std::shared_ptr<const Store::SubscriptionItem>;

    // Holds null until a plan is set, so callers check it before use.
    virtual const Plan& SubscriptionItem() const { return _subscriptionItem; }
    // Stores the plan without redrawing; SetShopInfo also refreshes the looks.
    virtual void SetSubscriptionItem(Plan plan) { _subscriptionItem = std::move(plan); }
    virtual Store::EInAppPurchaseItem ItemId() const {
        return _subscriptionItem ? _subscriptionItem->ItemId() : Store::EInAppPurchaseItem::NONE;
    }
    virtual void SetShopInfo(const Plan& plan, bool canTrial, std::optional<int> profit);
    virtual void SetActive(bool active, bool animated);
    // Passes the card itself, so one listener can serve several cards and tell which was tapped.
    virtual void OnButtonClick() { onClick.Invoke(this); }

    engine::Button* Button() const { return _button.Get(); }
    UISubscriptionButtonInfo* ActiveInfoPanel() const { return _activeInfoPanel.Get(); }
    UISubscriptionButtonInfo* InactiveInfoPanel() const { return _inactiveInfoPanel.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<UISubscriptionButtonInfo> _activeInfoPanel;
    engine::Ref<UISubscriptionButtonInfo> _inactiveInfoPanel;
    // Shared ownership keeps the plan alive for as long as this card refers to it.
    Plan _subscriptionItem;
};

}  // namespace Vantor::Screens::Subscriptions
