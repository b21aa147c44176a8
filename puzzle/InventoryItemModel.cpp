/*
 * Holds the count floor, the unlock test and the JSON form of one item; reading changes only the
 * fields whose keys are present, while writing puts out all four.
 */
#include "puzzle/InventoryItemModel.h"
#include <algorithm>
#include "puzzle/JsonFields.h"
#include "puzzle/LevelItemExtensions.h"

namespace Vantor::Words {

// Taking 5 from a count of 2 gives max(0, -3), which is 0.
void InventoryItemModel::Decrement(int value) { _count = std::max(0, _count - value); }

bool InventoryItemModel::IsUnlocked(const LevelItem* level) const {
    if (!level || _initializeLevel.empty()) return true;
    return LevelItemExtensions::CompareTo(level, _initializeLevel) >= 0;
}

void from_json(const nlohmann::json& json, InventoryItemModel& item) {
    JsonFields::RequireObject(json, "an inventory item");
    // Absent keys keep the member defaults, so an entry with only a count still has a coin price
    // of 25.
    JsonFields::Read(json, "count", item._count);
    JsonFields::Read(json, "default_count", item._defaultCount);
    JsonFields::Read(json, "coins_price", item._coinsPrice);
    JsonFields::Read(json, "initialize_level", item._initializeLevel);
}

void to_json(nlohmann::ordered_json& json, const InventoryItemModel& item) {
    json = nlohmann::ordered_json{{"count", item._count},
                                  {"default_count", item._defaultCount},
                                  {"coins_price", item._coinsPrice},
                                  {"initialize_level", item._initializeLevel}};
}

}  // namespace Vantor::Words
