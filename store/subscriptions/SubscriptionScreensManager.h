#pragma once
// Builds the subscription placements from the remote texts "subscription_screen_places" and
// "subscription_screen_items" (with their saved state), feeds them every game action while the
// player has no active subscription, and publishes Subscription_Screen_Invoke with the placement
// that fired. The state of the placements (except once-a-session ones) is saved after every
// change and when the manager goes.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "foundation/EGameAction.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "store/subscriptions/SubscriptionPlaceItem.h"

namespace Vantor::Screens::Subscriptions {

class SubscriptionScreensManager : public MonoBehaviourCreatedSingleton<SubscriptionScreensManager> {
public:
    virtual void Initialize();
    virtual void CreatePlacesList();

    SubscriptionPlaceItem::Ptr GetPlaceItem(ESubscriptionPlace place) const;
    SubscriptionPlaceItem::Ptr GetPlaceItem(ESubscriptionScreen screen) const;
    const std::vector<SubscriptionPlaceItem::Ptr>& Places() const { return _places; }

    virtual void SavePlaces();

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual std::optional<std::vector<SubscriptionPlaceItemModel>> GetPlaceItems();
    virtual std::optional<std::vector<SubscriptionScreenItemModel>> GetScreenItems();
    virtual std::optional<std::vector<SubscriptionPlaceItemSaveModel>> GetPlaceSaveItems();
    // The text read as a JSON array of T; none for an empty or unreadable text (logged).
    template <typename T>
    static std::optional<std::vector<T>> GetModelItems(const std::string& text);

    virtual void OnGameEventHandler(EGameAction action, const std::any& data);
    virtual void OnPlaceInvoke(const SubscriptionPlaceItem::Ptr& placement);

private:
    std::vector<SubscriptionPlaceItem::Ptr> _places;
};

}  // namespace Vantor::Screens::Subscriptions

namespace Vantor {
using Screens::Subscriptions::SubscriptionScreensManager;
}
