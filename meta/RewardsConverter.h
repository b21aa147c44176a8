#pragma once
// Reads the "Rewards" array of the balance tables into reward rows. Each object element is one
// row; its "uid", "id", "active" and "style" keys fill the row, and every key naming an
// inventory item (any letter case) adds one item, in the items' numeric order.
#include <vector>

#include <nlohmann/json.hpp>

#include "meta/RewardModel.h"

namespace Vantor {

// Of two keys naming one item the first wins; with `nlohmann::json`, whose objects keep their keys
// sorted, that is the first in key order, with `nlohmann::ordered_json` the first in the text.
class RewardsConverter {
public:
    // An empty list when the token is not an array; elements that are not objects are skipped.
    static std::vector<RewardModelPtr> Read(const nlohmann::json& token);
    static std::vector<RewardModelPtr> Read(const nlohmann::ordered_json& token);
    static RewardModelPtr ReadRow(const nlohmann::json& row);
    static RewardModelPtr ReadRow(const nlohmann::ordered_json& row);

    // Rows are design data: writing them back is not supported.
    static bool CanWrite() { return false; }
};

}  // namespace Vantor
