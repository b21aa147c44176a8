#pragma once
// One row of a remote catalogue text. Absent keys stay empty; a key that names no member of its
// enumeration (and is no number) makes the reading fail.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzle/EInventoryItem.h"
#include "store/ProductIdsModel.h"

namespace Vantor::Store {

class IShopItemModel {
public:
    virtual ~IShopItemModel() = default;

    std::optional<ProductIdsModel> Products;                                    // "product_ids"
    std::optional<std::string> Price;                                           // "price"
    std::optional<int> Discount;                                                // "discount"
    std::optional<std::vector<std::pair<Words::EInventoryItem, int>>> Rewards;  // "rewards"

    // Reads the common keys; throws on a malformed row.
    void ReadCommon(const nlohmann::ordered_json& row);

    // An enum key: the member name exactly, then ignoring case, or its number in decimal.
    template <typename E>
    static E ParseKey(const std::string& key) {
        E value{};
        if (EnumTable(E{}).ParseName(key, value) || EnumTable(E{}).ParseNameOrNumber(key, value, true)) return value;
        throw std::invalid_argument("unknown key '" + key + "'");
    }

    // An object of enum key -> integer, in the order of the text.
    template <typename E>
    static std::vector<std::pair<E, int>> ReadCounts(const nlohmann::ordered_json& object) {
        if (!object.is_object()) throw std::invalid_argument("an object of counts is expected");
        std::vector<std::pair<E, int>> counts;
        for (auto it = object.begin(); it != object.end(); ++it) counts.emplace_back(ParseKey<E>(it.key()), it->get<int>());
        return counts;
    }

    template <typename E>
    static std::optional<std::vector<std::pair<E, int>>> ReadOptionalCounts(const nlohmann::ordered_json& row,
                                                                            const char* key) {
        const auto found = row.find(key);
        if (found == row.end() || found->is_null()) return std::nullopt;
        return ReadCounts<E>(*found);
    }
};

}  // namespace Vantor::Store
