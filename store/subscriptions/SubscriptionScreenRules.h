#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/ESound.h"
#include "store/EInAppPurchaseItem.h"
#include "store/subscriptions/UISubscriptionButton.h"

namespace Vantor::Screens::Subscriptions {

// What every subscription popup shares that needs no popup type.
class SubscriptionScreenRules {
public:
    using Plan = UISubscriptionButton::Plan;

    // The saving in percent of a plan costing `perDay` against the dearest `maxPerDay`, rounded
    // to the nearest integer (a half to the even one); none when either is not above 0.
    static std::optional<int> Profit(float perDay, float maxPerDay);
    // The plan of `defaultItem` when shown, else the middle one (of an even count the upper one).
    static Plan DefaultPlan(const std::vector<Plan>& plans, Store::EInAppPurchaseItem defaultItem);
    // The catalogue's plans of the ids, in order; ids of other items are left out.
    static std::vector<Plan> Plans(const std::vector<Store::EInAppPurchaseItem>& items);
    // A remote legal link the browser may open: https only.
    static bool IsWebLink(const std::string& url);
    static void OpenLink(const std::string& url);
    static void PlaySound(ESound sound);
};

}  // namespace Vantor::Screens::Subscriptions
