#pragma once
// The saved state of one placement: when it last fired (local time) and its running count.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace Vantor::Screens::Subscriptions {

struct SubscriptionPlaceItemSaveModel {
    std::string Id;
    std::optional<engine::DateTime> DateTime;
    std::optional<std::string> Param;

    // Keys "id", "datetime" (ISO 8601, local; null when never fired), "param" (null when none).
    static SubscriptionPlaceItemSaveModel Read(const nlohmann::ordered_json& row);
    nlohmann::ordered_json Write() const;
};

}  // namespace Vantor::Screens::Subscriptions
