/*
 * Fills the shared fields of a remote catalogue row from parsed JSON, where an absent or null key
 * leaves a field without a value and a text key holding a number or an object throws.
 */
#include "store/IShopItemModel.h"

namespace Vantor::Store {

namespace {
std::optional<std::string> OptionalText(const nlohmann::ordered_json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    return found->get<std::string>();
}
}  // namespace

void IShopItemModel::ReadCommon(const nlohmann::ordered_json& row) {
    if (!row.is_object()) throw std::invalid_argument("a catalogue row must be an object");
    // Anything but an object is passed over without an error, so Products keeps what it held.
    if (const auto ids = row.find("product_ids"); ids != row.end() && ids->is_object())
        Products = ProductIdsModel{OptionalText(*ids, "android"), OptionalText(*ids, "ios")};
    Price = OptionalText(row, "price");
    if (const auto discount = row.find("discount"); discount != row.end() && !discount->is_null())
        Discount = discount->get<int>();
    Rewards = ReadOptionalCounts<Words::EInventoryItem>(row, "rewards");
}

}  // namespace Vantor::Store
