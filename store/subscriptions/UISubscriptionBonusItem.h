#pragma once
// One benefit row of the subscription popup: the slot of one booster or daily reward kind, its
// text a localised term whose parameter (`_paramKey`) takes the plan's count.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "store/subscriptions/SubscriptionTexts.h"

namespace Vantor::Screens::Subscriptions {

template <typename T>
class UISubscriptionBonusItem : public engine::Behaviour {
public:
    struct Parts {
        T itemId{};
        engine::GameObject* gameObject = nullptr;
        engine::Text* text = nullptr;
        std::string localizationParams;  // the term of the text, in the default group
        std::string paramKey = "COUNT";
    };
    void Setup(const Parts& parts) {
        _itemId = parts.itemId;
        _gameObject = parts.gameObject;
        _text = parts.text;
        _localizationParams = parts.localizationParams;
        _paramKey = parts.paramKey;
    }

    virtual void InitializeCount(int count) {
        if (_text) _text->SetText(SubscriptionTexts::Term(_localizationParams, ELocalizationGroup::Default,
                                                          {{_paramKey, std::to_string(count)}}));
    }
    virtual T ItemId() const { return _itemId; }
    virtual void SetActive(bool active) {
        if (_gameObject) _gameObject->SetActive(active);
    }
    engine::Text* Text() const { return _text.Get(); }

private:
    T _itemId{};
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Text> _text;
    std::string _localizationParams;
    std::string _paramKey = "COUNT";
};

}  // namespace Vantor::Screens::Subscriptions
