#pragma once
// One screen item of the remote list "subscription_screen_items": the popup variant and its plans.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/EInAppPurchaseItem.h"
#include "store/subscriptions/ESubscriptionScreen.h"

namespace Vantor::Screens::Subscriptions {

struct SubscriptionScreenItemModel {
    std::string Id;
    ESubscriptionScreen ScreenId = ESubscriptionScreen::None;
    std::vector<Store::EInAppPurchaseItem> Items;
    std::optional<Store::EInAppPurchaseItem> DefaultItemId;

    // Keys "id", "screen_id", "items", "default_item_id"; throws on a wrong type or value.
    static SubscriptionScreenItemModel Read(const nlohmann::ordered_json& row);
};

}  // namespace Vantor::Screens::Subscriptions
