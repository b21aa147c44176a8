#pragma once
// One placement of the remote list "subscription_screen_places".
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "store/subscriptions/ESubscriptionPeriod.h"
#include "store/subscriptions/ESubscriptionPlace.h"

namespace Vantor::Screens::Subscriptions {

struct SubscriptionPlaceItemModel {
    std::string Id;
    ESubscriptionPlace Place = ESubscriptionPlace::NONE;
    ESubscriptionPeriod Period = ESubscriptionPeriod::ONCE;
    std::string ScreenItemId;
    std::optional<std::string> Param;

    // Keys "id", "place", "period", "screen_item_id", "param"; throws on a wrong type or value.
    static SubscriptionPlaceItemModel Read(const nlohmann::ordered_json& row);
};

}  // namespace Vantor::Screens::Subscriptions
