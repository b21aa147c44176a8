#pragma once
// One subscription placement at run time: its remote model, the screen item it names, when it
// last fired and its running count. It hears every game action and fires (`onInvoke`) when its
// moment comes and its repetition rule allows.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/EGameAction.h"
#include "store/subscriptions/SubscriptionPlaceItemModel.h"
#include "store/subscriptions/SubscriptionPlaceItemSaveModel.h"
#include "store/subscriptions/SubscriptionScreenItemModel.h"

namespace Vantor::Screens::Subscriptions {

class SubscriptionPlaceItem : public std::enable_shared_from_this<SubscriptionPlaceItem> {
public:
    using Ptr = std::shared_ptr<SubscriptionPlaceItem>;

    // A saved state is taken over unless the placement repeats once a session.
    SubscriptionPlaceItem(SubscriptionPlaceItemModel itemModel, std::optional<SubscriptionScreenItemModel> screenItemModel,
                          const SubscriptionPlaceItemSaveModel* save);
    virtual ~SubscriptionPlaceItem() = default;

    engine::Event<const Ptr&> onInvoke;

    // The game action each place listens to (none for NONE).
    static std::optional<EGameAction> PlaceAction(ESubscriptionPlace place);

    const std::string& Id() const { return _itemModel.Id; }
    ESubscriptionPlace Place() const { return _itemModel.Place; }
    ESubscriptionPeriod Period() const { return _itemModel.Period; }
    ESubscriptionScreen ScreenId() const;
    std::optional<std::vector<Store::EInAppPurchaseItem>> Items() const;
    std::optional<Store::EInAppPurchaseItem> DefaultItemId() const;

    const std::optional<engine::DateTime>& DateTime() const { return _dateTime; }
    const std::optional<std::string>& Param() const { return _param; }
    SubscriptionPlaceItemSaveModel SaveModel() const { return {_itemModel.Id, _dateTime, _param}; }

    virtual bool CanInvoke() const;
    virtual bool CheckActionId(EGameAction action) const;
    // Answers one game action; true when the placement's state changed (counted or fired).
    virtual bool EventHandler(EGameAction action, const std::any& data);
    virtual void Invoke(bool setParams);

private:
    bool CountAndCheck();
    bool CoinsBelowNeed() const;
    bool IsParamLevel(const std::any& data) const;

    SubscriptionPlaceItemModel _itemModel;
    std::optional<SubscriptionScreenItemModel> _screenItemModel;
    std::optional<engine::DateTime> _dateTime;
    std::optional<std::string> _param;
};

}  // namespace Vantor::Screens::Subscriptions
