#pragma once
#include "puzzle/EInventoryItem.h"
#include "store/subscriptions/UISubscriptionBonusItem.h"

namespace Vantor::Screens::Subscriptions {

// A benefit row of one daily reward kind (coins every day).
class UISubscriptionRewardItem : public UISubscriptionBonusItem<Words::EInventoryItem> {};

}  // namespace Vantor::Screens::Subscriptions
