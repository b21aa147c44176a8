#pragma once
#include "meta/EGameBooster.h"
#include "store/subscriptions/UISubscriptionBonusItem.h"

namespace Vantor::Screens::Subscriptions {

// A benefit row of one booster kind (ad removal, lucky wheel boosts).
class UISubscriptionBoosterItem : public UISubscriptionBonusItem<EGameBooster> {};

}  // namespace Vantor::Screens::Subscriptions
