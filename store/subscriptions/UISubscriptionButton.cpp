/*
 * Forwards taps from the engine button to the card's listeners, and hands plan data and the chosen
 * state to both looks, skipping a missing one.
 */
#include "store/subscriptions/UISubscriptionButton.h"

namespace Vantor::Screens::Subscriptions {

void UISubscriptionButton::Awake() {
    if (_button) _button->onClick.Add(this, &UISubscriptionButton::OnButtonClick);
}

void UISubscriptionButton::OnDestroy() {
    if (_button) _button->onClick.Remove(this, &UISubscriptionButton::OnButtonClick);
}

void UISubscriptionButton::SetShopInfo(const Plan& plan, bool canTrial, std::optional<int> profit) {
    // A null plan changes nothing: the earlier plan and both looks stay as they were.
    if (!plan) return;
    _subscriptionItem = plan;
    for (UISubscriptionButtonInfo* look : {_activeInfoPanel.Get(), _inactiveInfoPanel.Get()})
        if (look) look->SetSubscriptionItem(*plan, canTrial, profit);
}

// The looks get opposite states, so one fades in while the other fades out.
void UISubscriptionButton::SetActive(bool active, bool animated) {
    if (_activeInfoPanel) _activeInfoPanel->SetActive(active, animated);
    if (_inactiveInfoPanel) _inactiveInfoPanel->SetActive(!active, animated);
}

}  // namespace Vantor::Screens::Subscriptions
