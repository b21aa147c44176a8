/*
 * Turns one remote row into a screen item, keeping the plans in their listed order.
 */
#include "store/subscriptions/SubscriptionScreenItemModel.h"

#include "store/subscriptions/SubscriptionModelJson.h"

namespace Vantor::Screens::Subscriptions {

SubscriptionScreenItemModel SubscriptionScreenItemModel::Read(const nlohmann::ordered_json& row) {
    using J = SubscriptionModelJson;
    SubscriptionScreenItemModel model;
    model.Id = J::Text(row, "id");
    model.ScreenId = J::OptionalEnum<ESubscriptionScreen>(row, "screen_id").value_or(ESubscriptionScreen::None);
    // Absent or null items leave the list empty; `get_ref` throws when the value is not an array,
    // and one unknown plan name rejects the row.
    if (const auto items = row.find("items"); items != row.end() && !items->is_null())
        for (const auto& item : items->get_ref<const nlohmann::ordered_json::array_t&>())
            model.Items.push_back(J::Enum<Store::EInAppPurchaseItem>(item));
    // Not checked against the items above, so it may name a plan that is not listed.
    model.DefaultItemId = J::OptionalEnum<Store::EInAppPurchaseItem>(row, "default_item_id");
    return model;
}

}  // namespace Vantor::Screens::Subscriptions
