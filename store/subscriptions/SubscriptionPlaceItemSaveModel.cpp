/*
 * Converts a placement's saved state to and from JSON, in such a way that what `Write` produces
 * `Read` takes back, to the millisecond.
 */
#include "store/subscriptions/SubscriptionPlaceItemSaveModel.h"

#include "store/subscriptions/SubscriptionModelJson.h"

namespace Vantor::Screens::Subscriptions {

namespace {
// The first pattern is the one `Write` uses; the second also accepts times without a fraction.
constexpr const char* Patterns[] = {"yyyy-MM-dd'T'HH:mm:ss.fff", "yyyy-MM-dd'T'HH:mm:ss"};
}

SubscriptionPlaceItemSaveModel SubscriptionPlaceItemSaveModel::Read(const nlohmann::ordered_json& row) {
    using J = SubscriptionModelJson;
    SubscriptionPlaceItemSaveModel model;
    model.Id = J::Text(row, "id");
    model.Param = J::OptionalText(row, "param");
    if (const auto text = J::OptionalText(row, "datetime")) {
        engine::DateTime parsed;
        bool read = false;
        for (const char* pattern : Patterns)
            if (!read) read = engine::DateTime::TryParseExact(*text, pattern, parsed, engine::DateTimeKind::Local);
        // The exception makes the manager give up the whole saved list, so its placements start
        // without a saved state.
        if (!read) throw std::invalid_argument("unreadable datetime " + *text);
        model.DateTime = parsed;
    }
    return model;
}

nlohmann::ordered_json SubscriptionPlaceItemSaveModel::Write() const {
    nlohmann::ordered_json row;
    row["id"] = Id;
    // Null stands for a placement with no firing time, and `Read` turns it back into none.
    row["datetime"] = DateTime ? nlohmann::ordered_json(DateTime->ToString("yyyy-MM-dd'T'HH:mm:ss.fff")) : nullptr;
    row["param"] = Param ? nlohmann::ordered_json(*Param) : nullptr;
    return row;
}

}  // namespace Vantor::Screens::Subscriptions
