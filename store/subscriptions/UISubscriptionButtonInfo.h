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

    struct Parts {
        engine::GameObject* gameObject = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        float animSpeed = 0.5f;  // seconds of a fade between the card's two looks
        bool interactable = true;
        engine::Text* nameText = nullptr;
        engine::Text* priceText = nullptr;
        engine::Text* laterText = nullptr;  // may be absent
        engine::Text* freeText = nullptr;   // may be absent
        std::string freeTextParams = FreeTrialKey;
        engine::GameObject* topPanel = nullptr;
        engine::Text* profitText = nullptr;
        std::string profitTextParams = ProfitKey;
        engine::Text* popularText = nullptr;
        engine::Text* perWeekText = nullptr;  // may be absent
    };
    void Setup(const Parts& parts);

    virtual void SetSubscriptionItem(const Store::SubscriptionItem& plan, bool canTrial, std::optional<int> profit);
    virtual void SetPrice(const Store::SubscriptionItem& plan);
    virtual void SetItemName(const Store::SubscriptionItem& plan, bool canTrial);
    virtual void SetProfit(std::optional<int> profit);
    virtual void SetActive(bool active, bool animated);

    // "$0.50" for a per-day price of 0.0714 on "$1.99": the price's own prefix and postfix, two decimals.
    static std::string PerWeekPrice(const Store::SubscriptionItem& plan);

    engine::Text* NameText() const { return _nameText.Get(); }
    engine::Text* PriceText() const { return _priceText.Get(); }
    engine::Text* FreeText() const { return _freeText.Get(); }
    engine::Text* ProfitText() const { return _profitText.Get(); }
    engine::Text* PopularText() const { return _popularText.Get(); }
    engine::Text* PerWeekText() const { return _perWeekText.Get(); }

private:
    void SetVisible(bool active);

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _animSpeed = 0.5f;
    bool _interactable = true;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Text> _laterText;
    engine::Ref<engine::Text> _freeText;
    std::string _freeTextParams = FreeTrialKey;
    engine::Ref<engine::GameObject> _topPanel;
    engine::Ref<engine::Text> _profitText;
    std::string _profitTextParams = ProfitKey;
    engine::Ref<engine::Text> _popularText;
    engine::Ref<engine::Text> _perWeekText;

    engine::Tween _sequence;
};

}  // namespace Vantor::Screens::Subscriptions
