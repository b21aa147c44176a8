#pragma once
// The subscription popup of the screen item Subscription_3: three plan cards, the benefits of the
// chosen plan, the subscribe button and the fine print naming the store and the player's account.
// On the desktop's test store the fine print says instead that nothing is charged and nothing renews.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "store/subscriptions/UIBaseSubscriptionScreen.h"

namespace Vantor::Screens::Subscriptions {

class UISubscription3Screen : public UIBaseSubscriptionScreen<UISubscription3Screen> {
public:
    static constexpr const char* DescriptionKey = "Subscription_Description";

    struct Parts : UIBaseSubscriptionScreen<UISubscription3Screen>::Parts {
        engine::Text* descriptionText = nullptr;
        std::string localizationParamsManager = DescriptionKey;  // the description's term, group IAP
        engine::GameObject* testStoreNote = nullptr;               // shown instead of it under the test store
    };
    void Setup(const Parts& parts);

    UISubscription3Screen() { _subscriptionScreen = ESubscriptionScreen::Subscription_3; }

    // The live popup, else the real one built from its template as its own canvas root.
    static UISubscription3Screen* Instance();

    void SetCurrentItem(const Plan& plan, bool canTrial, bool animated, bool force) override;

    engine::Text* DescriptionText() const { return _descriptionText.Get(); }
    engine::GameObject* TestStoreNote() const { return _testStoreNote.Get(); }

private:
    engine::Ref<engine::Text> _descriptionText;
    std::string _localizationParamsManager = DescriptionKey;
    engine::Ref<engine::GameObject> _testStoreNote;
};

}  // namespace Vantor::Screens::Subscriptions

namespace Vantor {
using Screens::Subscriptions::UISubscription3Screen;
}
