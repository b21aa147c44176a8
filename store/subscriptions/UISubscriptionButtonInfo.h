#pragma once
// One look of a plan button (chosen or not): the plan's name or its free trial, its price and
// price per week, and the top badge with the saving or "Popular". Switching looks fades them.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "store/SubscriptionItem.h"

namespace Vantor::Screens::Subscriptions {

class UISubscriptionButtonInfo : public engine::Behaviour {
public:
    static constexpr const char* FreeTrialKey = "Subscription_FreeTrial";
    static constexpr const char* ProfitKey = "Subscription_Profit";
    static constexpr const char* PerWeekKey = "Subscription_PerWeek";

    // Design data.
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _animSpeed = 0.5f;
    bool _interactable = true;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Text> _laterText;  // may be absent
    engine::Ref<engine::Text> _freeText;   // may be absent
    std::string _freeTextParams = FreeTrialKey;
    engine::Ref<engine::GameObject> _topPanel;
    engine::Ref<engine::Text> _profitText;
    std::string _profitTextParams = ProfitKey;
    engine::Ref<engine::Text> _popularText;
    engine::Ref<engine::Text> _perWeekText;  // may be absent

    virtual void SetSubscriptionItem(const Store::SubscriptionItem& plan, bool canTrial, std::optional<int> profit);
    virtual void SetPrice(const Store::SubscriptionItem& plan);
    virtual void SetItemName(const Store::SubscriptionItem& plan, bool canTrial);
    virtual void SetProfit(std::optional<int> profit);
    virtual void SetActive(bool active, bool animated);

    // "$0.50" for a per-day price of 0.0714 on "$1.99": the price's own prefix and postfix, two decimals.
    static std::string PerWeekPrice(const Store::SubscriptionItem& plan);

private:
    void SetVisible(bool active);

    engine::Tween _sequence;
};

}  // namespace Vantor::Screens::Subscriptions
