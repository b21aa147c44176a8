/*
 * Turns one remote row into a placement model. Absent fields get defaults, and an absent place
 * becomes NONE, which listens to no action.
 */
#include "store/subscriptions/SubscriptionPlaceItemModel.h"

#include "store/subscriptions/SubscriptionModelJson.h"

namespace Vantor::Screens::Subscriptions {

SubscriptionPlaceItemModel SubscriptionPlaceItemModel::Read(const nlohmann::ordered_json& row) {
    using J = SubscriptionModelJson;
    SubscriptionPlaceItemModel model;
    model.Id = J::Text(row, "id");
    model.Place = J::OptionalEnum<ESubscriptionPlace>(row, "place").value_or(ESubscriptionPlace::NONE);
    model.Period = J::OptionalEnum<ESubscriptionPeriod>(row, "period").value_or(ESubscriptionPeriod::ONCE);
    model.ScreenItemId = J::Text(row, "screen_item_id");
    // Stays optional because a counting placement treats no value (never fires) differently from
    // an unreadable one (a need of 0).
    model.Param = J::OptionalText(row, "param");
    return model;
}

}  // namespace Vantor::Screens::Subscriptions
